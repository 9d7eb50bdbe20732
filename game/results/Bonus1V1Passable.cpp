/*
 * Takes the duel from offer to start: the player enters the trigger, acceptance opens the path,
 * and the finished run raises the pass and starts the runners. The flags opened_, passed_ and
 * aisActive_ are set here and not cleared, so no stage repeats. In the Boss state nothing waits
 * for acceptance: BossStart raises start and pass by itself, and the runners start with Playable.
 * The events are static and outlive the passage, so what Awake adds OnDestroy must remove.
 */
#include "game/results/Bonus1V1Passable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateHandler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/PlayerPathMovement.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/results/Bonus1V1Button.h"
#include "game/results/PlayerBonus1V1Behaviour.h"

namespace Kvh::Entity::Passables {

namespace {
constexpr int kBossStartFrames = 5;
}

void Bonus1V1Passable::Awake() {
  PassablePath::Awake();
  // The path stays closed until the duel is accepted.
  if (auto* c = mainCollider.get()) c->gameObject()->SetActive(false);
  Bonus1V1Button::OnRVAccept.Add(this, &Bonus1V1Passable::OnRVAccept);
  DataHolders::ColorHolder::OnColorSet.Add(this, &Bonus1V1Passable::OnColorSet);
  if (GameStateHandler::GameState == ::GameState::Boss) {
    Core::GameManager::Playable.Add(this, &Bonus1V1Passable::SetAIsActive);
    // Remembered so that OnDestroy undoes just what was added, even if GameState has changed by
    // then.
    bossPlayable_ = true;
  }
}

void Bonus1V1Passable::OnDestroy() {
  Bonus1V1Button::OnRVAccept.Remove(this, &Bonus1V1Passable::OnRVAccept);
  DataHolders::ColorHolder::OnColorSet.Remove(this, &Bonus1V1Passable::OnColorSet);
  if (bossPlayable_) Core::GameManager::Playable.Remove(this, &Bonus1V1Passable::SetAIsActive);
  // This subscription sits on the player's mover, so a passage destroyed between acceptance and
  // the end of the run must take itself off there.
  if (auto* mover = playerPathMovent.get()) mover->OnPathFinished.Remove(this, &Bonus1V1Passable::OnPathFinished);
}

void Bonus1V1Passable::FirstRun() {
  PassablePath::FirstRun();
  if (GameStateHandler::GameState == ::GameState::Boss) StartRoutine(BossStart());
}

engine::Routine Bonus1V1Passable::BossStart() {
  // Listeners that subscribe during these five frames still hear both events below.
  for (int i = 0; i < kBossStartFrames; ++i) co_await engine::NextFrame();
  passed_ = true;
  OnPlayerStart1V1();
  OnPlayerPass1V1();
  if (auto* player = engine::FindObjectOfType<PlayerBonus1V1Behaviour>()) player->StartOnBoss();
  else engine::Log::Error("Bonus1V1Passable: no player duel behaviour in the scene; the escape starts in place");
}

void Bonus1V1Passable::OnColorSet() {
  auto* r = renderer.get();
  if (!r || DataHolders::ColorHolder::PlayerMaterials.empty()) return;
  if (const auto& atlas = DataHolders::ColorHolder::PlayerMaterials.front()) r->SetSharedMaterial(atlas->atlasMaterial);
}

void Bonus1V1Passable::OnTriggerEnter(engine::Collider& other) {
  // Only the player is offered the duel: the race's runners pass by too.
  auto* mover = other.GetComponent<Actions::Movement::PlayerPathMovement>();
  if (!mover) return;
  // The first mover is kept, so the handler is later added to and removed from the same object.
  if (!playerPathMovent) playerPathMovent = mover;
  playerInside_ = true;
  OnPlayerEnter1V1();
}

void Bonus1V1Passable::OnTriggerExit(engine::Collider& other) {
  if (!other.GetComponent<Actions::Movement::PlayerPathMovement>()) return;
  playerInside_ = false;
  OnPlayerExit1V1();
}

void Bonus1V1Passable::OnRVAccept() {
  // A second acceptance would subscribe to the path's end twice and raise the start again.
  if (opened_) return;
  opened_ = true;
  if (auto* c = mainCollider.get()) c->gameObject()->SetActive(true);
  if (auto* mover = playerPathMovent.get()) mover->OnPathFinished.Add(this, &Bonus1V1Passable::OnPathFinished);
  else engine::Log::Warning("Bonus1V1Passable: the duel was accepted before the player entered the passage");
  OnPlayerStart1V1();
}

void Bonus1V1Passable::OnPathFinished(bool, bool) {
  if (passed_) return;
  // Set before the event, so a listener that asks Passed() already gets true.
  passed_ = true;
  if (auto* mover = playerPathMovent.get()) mover->OnPathFinished.Remove(this, &Bonus1V1Passable::OnPathFinished);
  OnPlayerPass1V1();
  SetAIsActive();
}

void Bonus1V1Passable::SetAIsActive() {
  // Both Playable and the end of the path lead here, and the method is public; the runners' action
  // is started once.
  if (aisActive_) return;
  aisActive_ = true;
  for (auto& ai : aIs) {
    if (!ai) continue;
    ai->SetActive(true);
    if (auto* actions = ai->GetComponent<Controllers::Playables::ActionController>())
      actions->StartAction(Core::ActionType::FreeMovement);
  }
}

}  // namespace Kvh::Entity::Passables
