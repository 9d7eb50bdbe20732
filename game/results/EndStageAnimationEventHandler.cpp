/*
 * Binds two message names to their handlers on Awake, one releasing the camera and the other
 * setting an animator trigger.
 */
#include "game/results/EndStageAnimationEventHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/CameraFollow.h"

namespace Kvh::Entity::Environment::LevelEnd {

void EndStageAnimationEventHandler::Awake() {
  AddMessage("OnStartFall", [this](const std::string&) { OnStartFall(); });
  AddMessage("StartAnimate", [this](const std::string&) { StartAnimate(); });
}

void EndStageAnimationEventHandler::OnStartFall() {
  // With shouldFall off the camera keeps its target. A missing main camera, or one without a
  // CameraFollow on it or above it, makes the event do nothing.
  if (!shouldFall) return;
  engine::Camera* camera = engine::Camera::main();
  auto* follow = camera ? camera->GetComponentInParent<Core::CameraFollow>() : nullptr;
  if (follow) follow->ChangeToFollow(nullptr);
}

void EndStageAnimationEventHandler::StartAnimate() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Shake");
}

}  // namespace Kvh::Entity::Environment::LevelEnd
