/*
 * Turns joystick axes into movement steps for the base controller. Awake caches the components
 * beside it and subscribes to bridge and ad events, and Start looks up the joystick and the speed
 * slider. Update then refreshes maxSpeed before handing over to the base class, while the
 * overrides supply the step, the turning and the enabling. A missing joystick or slider leaves the
 * runner standing instead of failing.
 */
#include "game/gameplay/characters/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/Joystick.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/IBridgeChecker.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerSliderSpeed.h"
#include "game/monetization/framework/InterstitialVisibilityChangeEventChannel.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/SnowBall.h"

namespace Kvh::Actions::Movement {

namespace {
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialVisibilityChangeEventChannel;
}

void PlayerMovement::Awake() {
  CharacterControllerMovementBase::Awake();
  _characterCollectibleHandler = GetComponent<Entity::Collectibles::Collectors::ICharacterCollectibleHandler>();
  levelEndBehaviour = GetComponent<Entity::Environment::LevelEnd::PlayerLevelEndBehaviour>();
  _bridgeChecker = GetComponent<Utility::IBridgeChecker>();
  if (auto* checker = _bridgeChecker.get()) checker->OnBridgeStatusChange().Add(this, &PlayerMovement::OnBridgeStatusChange);
  InterstitialVisibilityChangeEventChannel::OnInterstitialVisibilityChange.Add(this, &PlayerMovement::SetActiveJosytick);
}

void PlayerMovement::OnDestroy() {
  CharacterControllerMovementBase::OnDestroy();
  if (auto* checker = _bridgeChecker.get())
    checker->OnBridgeStatusChange().Remove(this, &PlayerMovement::OnBridgeStatusChange);
  // The ad event is static and outlives this runner, so a handler left on it would point at a
  // destroyed object.
  InterstitialVisibilityChangeEventChannel::OnInterstitialVisibilityChange.Remove(this, &PlayerMovement::SetActiveJosytick);
}

void PlayerMovement::Start() {
  // The joystick sits beside the screen switcher, under its parent.
  if (auto* ui = UIManager::instance.get())
    if (engine::Transform* parent = ui->transform()->parent())
      joystick = parent->gameObject()->GetComponentInChildren<engine::Joystick>(true);
  pSlider = engine::FindObjectOfType<PlayerSliderSpeed>(true);
}

void PlayerMovement::Update() {
  if (auto* slider = pSlider.get()) {
    // Copied every frame and before the base update, so a moved slider counts in the same frame.
    maxSpeed = slider->sliderValue();
  } else {
    // No speed source in the scene: the player stands.
    if (!warnedNoSlider_) engine::Log::Warning(gameObject()->name() + ": no player speed slider in the scene");
    // Keeps the warning to one line instead of one per frame.
    warnedNoSlider_ = true;
    maxSpeed = 0.f;
  }
  CharacterControllerMovementBase::Update();
}

void PlayerMovement::CalculateMovement() {
  auto* stick = joystick.get();
  const float h = stick ? stick->Horizontal() : 0.f;
  const float v = stick ? stick->Vertical() : 0.f;
  // Blocked input skips MoveTo altogether and leaves the snowball alone, whereas a missing stick
  // still passes a zero step.
  if (!canUseInputs_) return;
  if (auto* ball = snowball.get()) {
    // Stillness is reported only while SnowRace() is 1, and only the horizontal axis counts: h of
    // 0.0005 is still, h of 0.2 is not, whatever v says.
    const bool still = Save::SaveSystem::SnowRace() == 1 && std::abs(h) < 0.001f;
    ball->Moving(!still, isInBridge);
  }
  MoveTo(glm::vec3(h, 0.f, v));
}

void PlayerMovement::Rotate(glm::vec3 step) {
  // Height is dropped, so a step up or down does not tilt the runner.
  const glm::vec3 look(step.x, 0.f, step.z);
  const glm::quat target = engine::LookRotation(look);
  // Clamped so the interpolation cannot overshoot: 0 stays at the old rotation, 1 reaches the
  // target at once.
  const float c = std::clamp(transformInterpolater.quaternionLerpCoefficient, 0.f, 1.f);
  const glm::quat next = engine::QuatLerp(transformInterpolater.oldQuaternion, target, c);
  // Each call interpolates from the rotation the runner had before the previous one.
  transformInterpolater.oldQuaternion = transform()->rotation();
  transform()->SetRotation(next);
}

void PlayerMovement::StartAction() {
  activated_ = true;
  EnableMovementComponent();
  // Covers a joystick that Start did not find under the screen switcher's parent.
  if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>();
}

void PlayerMovement::EnableMovementComponent() {
  // A revive while the fall is still flagged keeps the controller as it is.
  if (auto* levelEnd = levelEndBehaviour.get(); levelEnd && levelEnd->worked) {
    // Only the stored impact is cleared on this path; the base enabling is skipped.
    impact = glm::vec3(0.f);
    return;
  }
  CharacterControllerMovementBase::EnableMovementComponent();
}

void PlayerMovement::SetActiveJosytick(bool visible) {
  if (auto* stick = joystick.get()) stick->gameObject()->SetActive(!visible);
}

void PlayerMovement::OnBridgeStatusChange(bool entered, engine::Component*) {
  if (entered) {
    isInBridge = true;
    returnAlways = false;
  } else {
    StartRoutine(LeaveBridge());
  }
}

engine::Routine PlayerMovement::LeaveBridge() {
  isInBridge = false;
  returnAlways = true;
  co_await engine::Wait(0.2f);
}

}  // namespace Kvh::Actions::Movement
