#include "game/results/AILevelEndBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Environment::LevelEnd {

void AILevelEndBehaviour::End() {
  Controllers::UI::WinLoseController::OnLevelEnd(false);
  LevelEndBehaviourBase::End();
}

void AILevelEndBehaviour::OnTriggerEndPassable(bool) {
  Controllers::Playables::ActionController::StopAllActions(false);
  if (auto* follow = Utility::CameraAnimation::_cameraFollow.get()) follow->ChangeToFollow(transform());
  _levelEnded = true;
  InLevelEnd = false;
  StartRoutine(TriggerEnd(kEndDelay));
}

void AILevelEndBehaviour::OnFall() {
  // In a snow race the runner's own revive brings it back.
  if (Save::SaveSystem::SnowRace() == 1) return;
  const engine::Color own = _colorSelector ? _colorSelector->Color() : color;
  // Knocks do not report a hitter yet, so every fall counts as the runner's own.
  FellItsef(own);
  glm::vec3 p = transform()->position();
  p.z = kFallenZ;
  transform()->SetPosition(p);
  gameObject()->SetActive(false);
}

}  // namespace Kvh::Entity::Environment::LevelEnd
