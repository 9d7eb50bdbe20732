/*
 * Runs the loss sequence once per component: raise the event, stop the actions, play the camera,
 * then report the result.
 */
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"

#include "game/core/CameraAnimation.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Destroyers {

void PlayerCharacterDestroyer::Awake() {
  CharacterDestroyerBase::Awake();
}

void PlayerCharacterDestroyer::Act() {
  if (eliminated_) return;
  // Set before the event, so a listener that calls Act again returns at once.
  eliminated_ = true;
  OnPlayerEliminated();
  Controllers::Playables::ActionController::StopAllActions(false);
  Utility::CameraAnimation::Play();
  Controllers::UI::WinLoseController::OnLevelEnd(false);
}

}  // namespace Kvh::Entity::Destroyers
