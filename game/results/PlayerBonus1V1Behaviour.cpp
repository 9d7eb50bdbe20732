/*
 * Hides and shows the player around the duel path and can place it at the boss spot. The start
 * event turns the smoke on and the meshes off, and the pass handler reverses both. StartOnBoss is
 * a separate entry that moves the player and gives control back after a delay.
 */
#include "game/results/PlayerBonus1V1Behaviour.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/IEffect.h"
#include "game/results/Bonus1V1Passable.h"

using Kvh::Controllers::Playables::ActionController;
using Kvh::Controllers::Playables::EffectController;
using Kvh::Entity::Passables::Bonus1V1Passable;

void PlayerBonus1V1Behaviour::Awake() {
  Bonus1V1Behaviour::Awake();
  Bonus1V1Passable::OnPlayerStart1V1.Add(this, &PlayerBonus1V1Behaviour::OnPlayerStart1V1);
  if (!effectController) effectController = GetComponentInChildren<EffectController>(true);
}

void PlayerBonus1V1Behaviour::OnDestroy() {
  Bonus1V1Behaviour::OnDestroy();
  // The event belongs to the class, not to one object, so a subscription left here would call into
  // a destroyed player.
  Bonus1V1Passable::OnPlayerStart1V1.Remove(this, &PlayerBonus1V1Behaviour::OnPlayerStart1V1);
}

void PlayerBonus1V1Behaviour::Smoke(bool on) {
  auto* effects = effectController.get();
  if (!effects) return;
  // An out_of_range from the lookup is only logged, so the callers still go on to switch the
  // meshes.
  try {
    if (auto* smoke = effects->Get("Smoke")) on ? smoke->Play() : smoke->Stop();
  } catch (const std::out_of_range& e) {
    engine::Log::Warning(std::string("PlayerBonus1V1Behaviour: ") + e.what());
  }
}

void PlayerBonus1V1Behaviour::SetRenderers(bool on) {
  for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(on);
  for (auto* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) r->SetEnabled(on);
}

void PlayerBonus1V1Behaviour::OnPlayerStart1V1() {
  Smoke(true);
  SetRenderers(false);
}

void PlayerBonus1V1Behaviour::Bonus1V1PassableOnOnPlayerPass1V1() {
  Smoke(false);
  SetRenderers(true);
}

void PlayerBonus1V1Behaviour::StartOnBoss() {
  auto* controller = GetComponent<engine::CharacterController>();
  // The controller stays off through the move and the 0.5 s after it, so it does not act on the
  // player meanwhile; free movement starts only once it is on again.
  if (controller) controller->SetEnabled(false);
  if (auto* at = bossRef.get()) transform()->SetPosition(at->position());
  else engine::Log::Warning("PlayerBonus1V1Behaviour: no boss start point; the player starts where it stands");
  Invoke("StartAction", kStartDelaySeconds, [this] {
    if (auto* c = GetComponent<engine::CharacterController>()) c->SetEnabled(true);
    if (auto* actions = GetComponent<ActionController>()) actions->StartAction(Kvh::Core::ActionType::FreeMovement);
  });
}
