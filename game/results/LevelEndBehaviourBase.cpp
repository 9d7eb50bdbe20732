/*
 * Stops the runners when a level ends and keeps the class-wide ended flag. Waking a behaviour
 * clears the flag and End sets it; TriggerEnd leaves it alone, so an override has to call End
 * itself.
 */
#include "game/results/LevelEndBehaviourBase.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraAnimation.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"

namespace Kvh::Entity::Environment::LevelEnd {

void LevelEndBehaviourBase::Awake() {
  _levelEnded = false;
  CharacterCollectibleHandler = GetComponent<Collectibles::Collectors::ICharacterCollectibleHandler>();
}

engine::Routine LevelEndBehaviourBase::TriggerEnd(float waitTime) {
  if (waitTime != 0) co_await engine::Wait(waitTime);
  Controllers::Playables::ActionController::StopAllActions(false);
}

void LevelEndBehaviourBase::End() {
  Utility::CameraAnimation::Play();
  _levelEnded = true;
}

}  // namespace Kvh::Entity::Environment::LevelEnd
