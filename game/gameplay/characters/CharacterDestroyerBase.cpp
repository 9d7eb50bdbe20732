#include "game/gameplay/characters/CharacterDestroyerBase.h"

#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/PassableChecker.h"

namespace Kvh::Entity::Destroyers {

void CharacterDestroyerBase::Awake() { _handler = GetComponent<Passables::ICharacterPassableHandler>(); }

void CharacterDestroyerBase::OnEnable() {
  Passables::PassableChecker::OnStageDone.Add(this, &CharacterDestroyerBase::PassableCheckerOnOnStageDone);
}

void CharacterDestroyerBase::OnDisable() {
  Passables::PassableChecker::OnStageDone.Remove(this, &CharacterDestroyerBase::PassableCheckerOnOnStageDone);
}

void CharacterDestroyerBase::PassableCheckerOnOnStageDone(int stage) {
  // Areas announce their stage again at every further arrival; once this
  // runner is out, or the race has stopped, there is nothing left to do.
  if (eliminated_ || !Controllers::Playables::ActionController::active) return;
  auto* handler = _handler.get();
  if (handler && handler->StageIndex() < stage) Act();
}

void CharacterDestroyerBase::Animate(int index) {
  auto* animation = GetComponent<Controllers::Playables::AnimationController>();
  if (!animation || !animation->hasAnimator()) return;
  animation->UpdateParamater("Speed", 0.f);
  animation->CallAnimation("Dance", index);
}

}  // namespace Kvh::Entity::Destroyers
