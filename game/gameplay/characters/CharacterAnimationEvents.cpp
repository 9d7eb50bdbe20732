/*
 * Registers four named messages for the animation clips and relays them to components further up
 * the hierarchy. The action controller and the interactable are looked up once in Start, while the
 * animation controller is searched for on each event.
 */
#include "game/gameplay/characters/CharacterAnimationEvents.h"

#include "engine/core/GameObject.h"
#include "game/core/ActionType.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/Interactable.h"

namespace Kvh::Animations {

void CharacterAnimationEvents::Awake() {
  // The names are the contract with the clips: renaming one here cuts off the clip events that use
  // it. The first two ignore their string argument.
  AddMessage("StartToRun", [this](const std::string&) { StartToRun(); });
  AddMessage("CancelAllActions", [this](const std::string&) { CancelAllActions(); });
  AddMessage("AnimationEnd", [this](const std::string& state) { AnimationEnd(state); });
  AddMessage("AnimationStart", [this](const std::string& state) { AnimationStart(state); });
}

void CharacterAnimationEvents::Start() {
  auto* controller = GetComponentInParent<Controllers::Playables::ActionController>();
  _actionController = controller;
  // Searched from the controller downwards, since the interactable need not be under this model.
  // Without a controller both references stay empty, and Fix and CancelAllActions do nothing.
  if (controller) _interactable = controller->GetComponentInChildren<Interactions::Interactable>(true);
  StartRoutine(RemoveIfOrphaned());
}

engine::Routine CharacterAnimationEvents::RemoveIfOrphaned() {
  // The one-frame wait lets a parent that is assigned just after Start still count.
  co_await engine::NextFrame();
  if (!transform()->parent()) engine::Destroy(gameObject());
}

void CharacterAnimationEvents::StartToRun() { Invoke("Fix", kFixDelay, [this] { Fix(); }); }

void CharacterAnimationEvents::Fix() {
  // Each reference is tested on its own, so a missing controller does not stop the interactable
  // from being fixed.
  if (auto* controller = _actionController.get()) controller->StartAction(Core::ActionType::FreeMovement);
  if (auto* interactable = _interactable.get()) interactable->FixInteraction();
}

void CharacterAnimationEvents::CancelAllActions() {
  if (auto* controller = _actionController.get()) controller->CancellAllActions();
}

void CharacterAnimationEvents::AnimationEnd(const std::string& stateName) {
  if (auto* animation = GetComponentInParent<Controllers::Playables::AnimationController>())
    animation->NotifyAnimationEnd(stateName);
}

void CharacterAnimationEvents::AnimationStart(const std::string& stateName) {
  if (auto* animation = GetComponentInParent<Controllers::Playables::AnimationController>())
    animation->NotifyAnimationStart(stateName);
}

}  // namespace Kvh::Animations
