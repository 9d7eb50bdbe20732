/*
 * Walks an AI runner along the path its seeker finds. UpdateTarget sends the request, and the
 * answer goes through OnPathComplete into path_. CalculateMovement then heads for the waypoint at
 * currentWayPoint and raises OnJobDone when the last one is reached. Its directions pass through
 * MoveTo, which smooths them and holds the runner still while shouldWaitForPlayer is set. Apart
 * from that, Update sets maxSpeed from the scene's slider, and the bridge events set isInBridge
 * and returnAlways.
 */
#include "game/gameplay/characters/AIMovement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/Path.h"
#include "engine/nav/Seeker.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AiSliderSpeed.h"
#include "game/gameplay/characters/IBridgeChecker.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/SnowBall.h"

namespace Kvh::Actions::Movement {

namespace {
using Entity::Environment::LevelEnd::PlayerLevelEndBehaviour;

engine::Slider* SliderOf(const engine::Ref<AiSliderSpeed>& s) { return s ? s->slider.get() : nullptr; }
}  // namespace

// Level 20 gives 0.125 + 0.025 = 0.15; the cap is on the added part, not on the sum.
float AIMovement::LevelSpeed(int level) { return 0.125f + std::min(static_cast<float>(level) * 0.00125f, 0.075f); }

void AIMovement::Awake() {
  CharacterControllerMovementBase::Awake();
  _seeker = GetComponent<engine::Seeker>();
  _bridgeChecker = GetComponent<Utility::IBridgeChecker>();
  aiSlider = engine::FindObjectOfType<AiSliderSpeed>(true);
  // Every AI runner writes the same level speed; the slider keeps it in range.
  if (auto* slider = SliderOf(aiSlider)) {
    slider->SetValue(LevelSpeed(Save::SaveSystem::Level()));
    maxSpeed = slider->value();
  }
  if (auto* checker = _bridgeChecker.get()) checker->OnBridgeStatusChange().Add(this, &AIMovement::OnBridgeStatusChange);
}

void AIMovement::OnDestroy() {
  CharacterControllerMovementBase::OnDestroy();
  if (auto* checker = _bridgeChecker.get()) checker->OnBridgeStatusChange().Remove(this, &AIMovement::OnBridgeStatusChange);
}

void AIMovement::OnEnable() {
  PlayerLevelEndBehaviour::OnReviveScreen.Add(this, &AIMovement::OnReviveScreen);
  PlayerLevelEndBehaviour::OnReturnFromRevive.Add(this, &AIMovement::OnReturnFromRevive);
}

void AIMovement::OnDisable() {
  PlayerLevelEndBehaviour::OnReviveScreen.Remove(this, &AIMovement::OnReviveScreen);
  PlayerLevelEndBehaviour::OnReturnFromRevive.Remove(this, &AIMovement::OnReturnFromRevive);
}

void AIMovement::OnReviveScreen(bool) {
  // When SnowRace() is 1 the runners keep moving; otherwise they stand until OnReturnFromRevive
  // clears the flag.
  if (Save::SaveSystem::SnowRace() != 1) shouldWaitForPlayer = true;
}

void AIMovement::OnReturnFromRevive() { shouldWaitForPlayer = false; }

void AIMovement::Update() {
  if (auto* slider = SliderOf(aiSlider)) {
    // Worked out anew each frame, so a value written to maxSpeed elsewhere lasts only until the
    // next Update. A slider at 0.16 with a multiplier of 0.5 gives 0.08.
    maxSpeed = slider->value() * speedMultiplierRv;
  } else {
    // No AI speed slider in the scene: the runner stands.
    if (!warnedNoSlider_) engine::Log::Warning(gameObject()->name() + ": no AI speed slider in the scene");
    warnedNoSlider_ = true;
    maxSpeed = 0.f;
  }
  CharacterControllerMovementBase::Update();
}

void AIMovement::CalculateMovement() {
  // A path without waypoints (or emptied by the path pool) is no path.
  if (!path_ || currentWayPoint < 0 || currentWayPoint >= static_cast<int>(path_->vectorPath.size())) {
    // The zero is smoothed like other input, so the runner eases to a halt over several frames.
    MoveTo(glm::vec3(0.f));
    return;
  }
  const glm::vec3 waypoint = path_->vectorPath[currentWayPoint];
  const glm::vec3 position = transform()->position();
  // Height is left out, so a waypoint above or below the runner can still be reached. An offset of
  // 0.6 and 0.8 has length 1 and does not count yet, as the test is strictly less.
  const glm::vec3 offset(waypoint.x - position.x, 0.f, waypoint.z - position.z);
  if (engine::Magnitude(offset) < kWaypointDistance) {
    ++currentWayPoint;
    if (currentWayPoint >= static_cast<int>(path_->vectorPath.size())) {
      // The path is dropped before the event is raised, so a listener that asks for a new target
      // cannot have its new path wiped here.
      path_.reset();
      onJobDone_();
      return;
    }
    // This frame still steps toward the waypoint just reached.
  }
  const glm::vec3 direction = engine::Normalized(offset);
  if (auto* ball = snowball.get()) ball->Moving(direction.x != 0.f, isInBridge);
  MoveTo(direction);
}

void AIMovement::MoveTo(glm::vec3 input) {
  // At 60 frames per second t is 0.225: the result is 77.5% new input and 22.5% previous
  // direction.
  const float t = std::clamp(engine::Time::deltaTime() * 0.45f * 30.f, 0.f, 1.f);
  const glm::vec3 smoothed = input + (oldInput - input) * t;
  oldInput = smoothed;
  // oldInput is updated during the wait as well, so the runner sets off in its current direction
  // afterwards.
  CharacterControllerMovementBase::MoveTo(shouldWaitForPlayer ? glm::vec3(0.f) : smoothed);
}

void AIMovement::Rotate(glm::vec3 step) {
  const float c = std::clamp(transformInterpolater.quaternionLerpCoefficient, 0.f, 1.f);
  const glm::vec3 forward = transform()->forward();
  transform()->SetForward(forward + (step - forward) * c);
}

void AIMovement::UpdateTarget(glm::vec3 newTarget) {
  target = newTarget;
  currentWayPoint = 0;
  auto* seeker = _seeker.get();
  if (!seeker) {
    engine::Log::Error("You should attach AStarPathCreator component if you want to use AStarPathfinding.");
    return;
  }
  // The seeker answers only its latest request (a superseded one never calls
  // back), so the answered path is its current one.
  seeker->StartPath(transform()->position(), newTarget, [self = engine::Ref<AIMovement>(this)](engine::Path& result) {
    auto* me = self.get();
    auto* s = me ? me->_seeker.get() : nullptr;
    // The callback gets a bare reference; the seeker's pointer to the same path is what lets path_
    // share ownership.
    if (s && s->GetCurrentPath().get() == &result) me->OnPathComplete(s->GetCurrentPath());
  });
}

void AIMovement::OnPathComplete(const std::shared_ptr<engine::Path>& result) {
  // A failed request leaves the previous path (or none) in place.
  if (result->error) return;
  path_ = result;
  // The old path may have been walked further while the search ran, so the index starts over with
  // the new one.
  currentWayPoint = 0;
}

void AIMovement::OnBridgeStatusChange(bool entered, engine::Component*) {
  if (entered) {
    isInBridge = true;
    returnAlways = false;
  } else {
    StartRoutine(LeaveBridge());
  }
}

engine::Routine AIMovement::LeaveBridge() {
  isInBridge = false;
  returnAlways = true;
  co_await engine::Wait(0.2f);
}

}  // namespace Kvh::Actions::Movement
