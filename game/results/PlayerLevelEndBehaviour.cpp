/*
 * Turns the player's contacts and falls into the level's result. A cube touch marks the win and
 * starts the end; a fall opens the revive screen and leaves the outcome to OnReviveChoice, which
 * either ends the level as lost or puts the player back on the last recorded spot. Update
 * refreshes that spot while worked is false. InLevelEnd must hold the result before End runs,
 * since End reports it.
 */
#include "game/results/PlayerLevelEndBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Joystick.h"
#include "game/core/IColorChanger.h"
#include "game/core/Lerper.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/IGravityHolder.h"
#include "game/gameplay/characters/MovementBase.h"
#include "game/gameplay/world/PassableChecker.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Environment::LevelEnd {

void PlayerLevelEndBehaviour::Awake() {
  MainLevelEndBehaviour::Awake();
  _actionController = GetComponent<Controllers::Playables::ActionController>();
  _mover = GetComponent<engine::CharacterController>();
  bridgeChecker = GetComponent<Utility::BridgeChecker>();
}

void PlayerLevelEndBehaviour::OnEnable() {
  MainLevelEndBehaviour::OnEnable();
  ReviveCanvas::OnReviveChoice.Add(this, &PlayerLevelEndBehaviour::OnReviveChoice);
}

void PlayerLevelEndBehaviour::OnDisable() {
  MainLevelEndBehaviour::OnDisable();
  ReviveCanvas::OnReviveChoice.Remove(this, &PlayerLevelEndBehaviour::OnReviveChoice);
}

void PlayerLevelEndBehaviour::End() {
  Controllers::UI::WinLoseController::OnLevelEnd(InLevelEnd);
  LevelEndBehaviourBase::End();
}

void PlayerLevelEndBehaviour::OnTriggerEnter(engine::Collider& other) {
  IEndCube* cube = other.GetComponent<IEndCube>();
  if (other.GetComponent<StandingHolder>()) return;
  // Read before the base handler runs, so the cube is judged by the state at the moment of
  // contact, whatever that handler sets off.
  const bool endedBefore = _levelEnded;
  MainLevelEndBehaviour::OnTriggerEnter(other);
  if (!cube || endedBefore) return;
  lastIndex = cube->Index();
  GAEventHandler::EndingCoeff(lastIndex);
  if (auto* changer = other.GetComponent<Utility::IColorChanger>()) changer->ChangeColor(color);
  InLevelEnd = true;
  StartRoutine(TriggerEnd(0));
  // TriggerEnd(0) reaches End only on the next frame, so the flag is raised here; otherwise a
  // second cube touched in the same frame would count as well.
  _levelEnded = true;
  if (auto* h = CharacterCollectibleHandler.get()) h->JustExplodeCollectibles(750.f, transform()->position(), 100.f, true);
  StartRoutine(CubeRoutine(cube));
}

engine::Routine PlayerLevelEndBehaviour::CubeRoutine(IEndCube* cube) {
  // The cube stays with the end stage for the rest of the level.
  co_await engine::Wait(0.2f);
  if (auto* parent = cube->CharacterParent()) Utility::Lerper::LocalPositionLerp(this, parent, 0.25f);
  OnTouchEndCube(cube);
}

void PlayerLevelEndBehaviour::OnTriggerEndPassable(bool standings) {
  if (standings) return;
  Passables::PassableChecker::OnPlayerPassLastStage();
  if (auto* m = GetComponent<Actions::Movement::MovementBase>()) m->SetSpeedMultiplier(kStairSpeedMultiplier);
  OnStairStart(true);
}

void PlayerLevelEndBehaviour::OnFall() {
  // Further fall contacts do nothing until a revive clears the flag. After a refusal it stays set,
  // so the revive screen does not open again.
  if (worked) return;
  worked = true;
  if (auto* a = _actionController.get()) a->CancellAllActions();
  if (auto* c = _mover.get()) c->SetEnabled(false);
  if (auto* ui = ::UIManager::instance.get()) ui->GameToReviveCanvas();
  OnReviveScreen(true);
  SetJoystick();
}

void PlayerLevelEndBehaviour::OnReviveChoice(bool revived) {
  if (!revived) {
    GAEventHandler::LoseType(1);
    // Raised now instead of a frame later in End, so contacts in between are ignored; InLevelEnd
    // false makes End report a loss.
    _levelEnded = true;
    InLevelEnd = false;
    StartRoutine(TriggerEnd(0));
    return;
  }
  // The controller is off while the position is written, so it does not interfere with the jump
  // back.
  if (auto* c = _mover.get()) c->SetEnabled(false);
  transform()->SetPosition(lastPositionBeforeHit);
  if (auto* g = GetComponent<IGravityHolder>()) g->SetGravityToZero();
  if (auto* c = _mover.get()) c->SetEnabled(true);
  if (auto* a = _actionController.get()) a->StartAction(Core::ActionType::FreeMovement);
  if (auto* ui = ::UIManager::instance.get()) ui->ReviveToGameCanvas();
  OnReturnFromRevive();
  if (auto* checker = bridgeChecker.get()) checker->SetInBridge(false, nullptr);
  if (auto* sound = Core::SoundManager::instance.get()) sound->PlayReviveSound();
  SetJoystick();
  // Cleared after the return event, so a SetHitData call made by a listener is still ignored.
  worked = false;
  if (auto* p = ps.get()) p->Play();
}

void PlayerLevelEndBehaviour::Update() {
  deltaTime += engine::Time::deltaTime();
  // deltaTime starts at 99, so the first frame over ground records a spot without the 3 s wait. A
  // missed ray does not reset the timer, so the next frame tries again. The ray starts 1 above the
  // player and is 10 long, so it reaches 9 below.
  if (deltaTime < timeBetweenPositions || worked) return;
  const glm::vec3 origin = transform()->position() + glm::vec3(0, 1, 0);
  if (engine::Physics::Raycast(origin, glm::vec3(0, -1, 0), 10.f, engine::LayerMask::GetMask({"Ground"}))) {
    const auto* h = CharacterCollectibleHandler.get();
    SetHitData(transform()->position(), h ? h->ballCount() : 0, true);
  }
}

// With changePos false the timer restarts and the block count is refreshed, but the older spot is
// kept.
void PlayerLevelEndBehaviour::SetHitData(glm::vec3 globalPosition, int, bool changePos) {
  if (worked) return;
  deltaTime = 0;
  if (changePos) lastPositionBeforeHit = globalPosition;
  // The current count is kept, whatever the caller passed.
  const auto* h = CharacterCollectibleHandler.get();
  collectibleCountBeforeHit = h ? h->ballCount() : 0;
}

void PlayerLevelEndBehaviour::Delay() {
  if (auto* h = CharacterCollectibleHandler.get()) h->AddHackyCollectible(collectibleCountBeforeHit);
}

// Runs at the fall and again on revival, so that a drag held at either moment does not go on
// steering.
void PlayerLevelEndBehaviour::SetJoystick() {
  auto* ui = ::UIManager::instance.get();
  engine::Transform* parent = ui ? ui->transform()->parent() : nullptr;
  engine::Joystick* joystick = parent ? parent->gameObject()->GetComponentInChildren<engine::Joystick>(true) : nullptr;
  if (!joystick) {
    engine::Log::Error("Joystick could not found");
    return;
  }
  joystick->ResetInput();
}

}  // namespace Kvh::Entity::Environment::LevelEnd
