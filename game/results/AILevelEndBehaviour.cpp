/*
 * Ends the level as a loss when an AI runner reaches the end, and takes a fallen runner out of the
 * race. OnTriggerEndPassable stops the actions, turns the camera to the runner and starts the
 * delayed TriggerEnd routine, while End reports the loss. OnFall tells listeners who fell and who
 * hit it before the runner is switched off.
 */
#include "game/results/AILevelEndBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AiRevive.h"
#include "game/gameplay/characters/IInteractable.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Environment::LevelEnd {

void AILevelEndBehaviour::Awake() {
  MainLevelEndBehaviour::Awake();
  _interactable = GetComponentInChildren<Interactions::IInteractable>();
}

void AILevelEndBehaviour::End() {
  Controllers::UI::WinLoseController::OnLevelEnd(false);
  LevelEndBehaviourBase::End();
}

void AILevelEndBehaviour::OnTriggerEndPassable(bool) {
  Controllers::Playables::ActionController::StopAllActions(false);
  if (auto* follow = Utility::CameraAnimation::_cameraFollow.get()) follow->ChangeToFollow(transform());
  _levelEnded = true;
  InLevelEnd = false;
  GAEventHandler::LoseType(0);
  StartRoutine(TriggerEnd(kEndDelay));
}

void AILevelEndBehaviour::OnFall() {
  // In a snow race the runner's own revive brings it back.
  if (Save::SaveSystem::SnowRace() == 1) {
    if (auto* revive = GetComponent<AiRevive>()) revive->OnRvAccept();
    return;
  }
  auto* interactable = _interactable.get();
  // The cast reaches the component behind the interface, so whatever implements it must be a
  // component. Without an interactable the runner's own selector is used, and without a selector
  // its plain color.
  auto* ownSelector = interactable ? dynamic_cast<engine::Component*>(interactable)
                                         ->GetComponentInParent<DataHolders::IColorSelector>()
                                   : _colorSelector.get();
  const engine::Color own = ownSelector ? ownSelector->Color() : color;
  if (auto* hitter = interactable ? interactable->Hitter() : nullptr) {
    // The player is recognised by colour, as the hitter that matches the first player material.
    // OnPlayerKickOut then comes in addition to OnDestroyFromFall and before it.
    const auto& players = DataHolders::ColorHolder::PlayerMaterials;
    if (!players.empty() && players.front() &&
        Collectibles::ColorsEqual(hitter->Color(), DataHolders::ColorHolder::GetColor(*players.front())))
      OnPlayerKickOut();
    OnDestroyFromFall(own, hitter->Color());
  } else {
    FellItsef(own);
  }
  glm::vec3 p = transform()->position();
  p.z = kFallenZ;
  transform()->SetPosition(p);
  gameObject()->SetActive(false);
}

}  // namespace Kvh::Entity::Environment::LevelEnd
