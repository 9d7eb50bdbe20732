/*
 * Turns targets into seeker paths and path waypoints into stick input, frame by frame.
 * UpdateTarget asks the seeker for a path, its callback stores the answer in path_, and Update
 * steers from waypoint to waypoint until the last one fires onJobDone_. Before following a path,
 * Update gives way in turn to a ladder, an arrived lift, a wiggle out of a stuck spot and the
 * climb of the end stair; the first that applies sets the stick and ends the frame.
 */
#include "app/JoystickPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SaveSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/Path.h"
#include "engine/nav/Seeker.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IBridgeChecker.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/characters/PlayerPathMovement.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/results/EndCube.h"
#include "game/results/castle/CastlePortal.h"
#include "game/results/PlayerLevelEndBehaviour.h"

namespace app {

void JoystickPilot::Awake() {
  seeker_ = GetComponent<engine::Seeker>();
  if (!seeker_) seeker_ = gameObject()->AddComponent<engine::Seeker>();
}

// The old path stays in use until the new one is answered, and also when the answer is an error.
void JoystickPilot::UpdateTarget(glm::vec3 target) {
  target_ = target;
  auto* seeker = seeker_.get();
  if (!seeker) return;
  // Only the latest request is answered (a superseded one never calls back),
  // so the answered path is the seeker's current one.
  seeker->StartPath(transform()->position(), target, [self = engine::Ref<JoystickPilot>(this)](engine::Path& result) {
    auto* me = self.get();
    auto* s = me ? me->seeker_.get() : nullptr;
    if (!s || s->GetCurrentPath().get() != &result || result.error) return;
    me->path_ = s->GetCurrentPath();
    me->waypoint_ = 0;
  });
}

// Drops the path without firing onJobDone_, which is kept for a path walked to its end.
void JoystickPilot::RemovePath() {
  path_.reset();
  Release();
}

void JoystickPilot::Release() {
  if (auto* stick = joystick.get()) stick->ResetInput();
}

void JoystickPilot::OnEnable() {
  Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour::OnStairStart.Add(this, &JoystickPilot::OnStairStart);
}

// The stick is let go here too, since Update no longer runs to change its last input.
void JoystickPilot::OnDisable() {
  Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour::OnStairStart.Remove(this, &JoystickPilot::OnStairStart);
  Release();
}

// With climbTo_ set, Update steers at that point and no longer gets as far as RollAbout or the
// path. The brain is switched off first.
void JoystickPilot::OnStairStart(bool) {
  if (auto* brain = GetComponent<Kvh::Utility::TargetFinder>()) brain->SetEnabled(false);
  path_.reset();
  // The top cube is the far end of the climb; without cubes, straight on.
  const Kvh::Entity::Environment::LevelEnd::EndCube* top = nullptr;
  for (const auto* cube : engine::FindObjectsOfType<Kvh::Entity::Environment::LevelEnd::EndCube>())
    if (!top || cube->Index() > top->Index()) top = cube;
  // The fallback is a fixed point 100 units ahead of where the runner stands now, so later turns
  // do not move it.
  climbTo_ = top ? top->transform()->position() : transform()->position() + transform()->forward() * 100.f;
  // The castle portal, where it stands in the top cube's place, is the end.
  if (const auto* portal = engine::FindObjectOfType<CastlePortal>()) climbTo_ = portal->transform()->position();
}

// Height is dropped and the length normalised, so the stick is pushed fully however near the point
// is: 3 along x and 4 along z gives (0.6, 0.8).
void JoystickPilot::Steer(glm::vec3 towards) {
  const glm::vec3 position = transform()->position();
  const glm::vec3 direction = engine::Normalized(glm::vec3(towards.x - position.x, 0.f, towards.z - position.z));
  if (auto* stick = joystick.get()) stick->SetInput({direction.x, direction.z});
}

// Runs once a frame from Update, which has already checked joystick.
bool JoystickPilot::Unstick() {
  const float dt = engine::Time::deltaTime();
  if (wiggleFor_ > 0.f) {
    wiggleFor_ -= dt;
    joystick->SetInput(wiggle_);
    if (wiggleFor_ <= 0.f) {
      // The brain chooses again and the path that got stuck is dropped. On the end stair the brain
      // is off and climbTo_ stays, so the climb simply resumes.
      if (auto* brain = GetComponent<Kvh::Utility::TargetFinder>(); brain && brain->enabled()) brain->ResetProps();
      path_.reset();
    }
    return true;
  }
  const glm::vec3 position = transform()->position();
  const bool steering = path_ || climbTo_;
  // The limit grows with the frame time: 0.05 units at 60 frames a second, 0.1 at 30, or 3 units a
  // second either way. With no path and no climb, standing still is intended and clears the count.
  if (!steering || engine::Magnitude(position - lastPosition_) > 0.05f * std::max(dt * 60.f, 1e-3f)) {
    stillFor_ = 0.f;
  } else if ((stillFor_ += dt) >= kStuckSeconds) {
    stillFor_ = 0.f;
    // Only armed here; the wiggle itself starts on the next call, in one random direction held
    // throughout.
    wiggleFor_ = kWiggleSeconds;
    const float angle = engine::Random::Range(0.f, 6.2831853f);
    wiggle_ = {std::cos(angle), std::sin(angle)};
  }
  lastPosition_ = position;
  return false;
}

void JoystickPilot::RollAbout() {
  constexpr float kRollDistance = 5.f;
  constexpr float kRollEvery = 1.5f;
  // Rolls only when an enabled, active brain has no target and no path is being walked. The wait
  // keeps requests 1.5 seconds apart while an answer is still due.
  if (Kvh::Save::SaveSystem::SnowRace() != 1 || path_ || engine::Time::time() < nextRollAt_) return;
  auto* brain = GetComponent<Kvh::Utility::TargetFinder>();
  if (!brain || !brain->enabled() || !brain->active() || brain->_target) return;
  nextRollAt_ = engine::Time::time() + kRollEvery;
  // The ball does not grow on a bridge: an empty-handed runner rolls back
  // down it first.
  auto* bridge = GetComponent<Kvh::Utility::IBridgeChecker>();
  auto* step = bridge && bridge->InBridge() ? bridge->LastPlacer() : nullptr;
  // Ten units back against the placer's forward direction.
  if (step) return UpdateTarget(transform()->position() - 2.f * kRollDistance * step->transform()->forward());
  // Elsewhere about the middle of its stage's floor, clear of the edges.
  glm::vec3 centre = transform()->position();
  auto* stage = GetComponent<Kvh::Entity::Passables::ICharacterPassableHandler>();
  const int index = stage ? stage->StageIndex() : 0;
  // A stage index outside the holders leaves the centre at the runner's own position.
  if (index >= 0 && index < static_cast<int>(Arena::_holders.size()))
    if (auto* area = dynamic_cast<engine::Component*>(Arena::_holders[static_cast<size_t>(index)].get()))
      centre = area->transform()->position();
  const float angle = engine::Random::Range(0.f, 6.2831853f);
  UpdateTarget(centre + kRollDistance * glm::vec3(std::cos(angle), 0.f, std::sin(angle)));
}

const PassableLift* JoystickPilot::ArrivedLift() const {
  // Within this of the car's middle on the floor plane, and about level with
  // its floor, the runner is still aboard.
  constexpr float kAboard = 2.f;
  auto* handler = GetComponent<Kvh::Entity::Passables::CharacterPassableHandler>();
  auto* lift = handler ? dynamic_cast<PassableLift*>(handler->activatedLastPassable()) : nullptr;
  auto* car = lift ? lift->pathFollower.get() : nullptr;
  // The car must have finished its forward run. Update uses passRefference unchecked, so a lift
  // without one is not returned.
  if (!car || !car->isPathFinished || car->isReverse || !lift->passRefference) return nullptr;
  const glm::vec3 offset = transform()->position() - car->transform()->position();
  if (std::abs(offset.y) > 1.f || engine::Magnitude(glm::vec3(offset.x, 0.f, offset.z)) > kAboard) return nullptr;
  return lift;
}

// The order of the branches is their priority; each one that sets the stick returns, so a later
// branch cannot overwrite it.
void JoystickPilot::Update() {
  if (!joystick) return;
  // On a ladder the stick's vertical axis is all that counts: up while there
  // are blocks for the rungs, else back down, which gives the climb up.
  if (auto* ride = GetComponent<Kvh::Actions::Movement::PlayerPathMovement>();
      ride && ride->IsRiding() && ride->pathType == Kvh::Actions::Movement::PathMovementBase::PathMovementType::Ladder) {
    auto* stack = GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>();
    joystick->SetInput({0.f, stack && stack->ballCount() > 0 ? 1.f : -1.f});
    return;
  }
  if (const auto* lift = ArrivedLift()) {
    inArrivedLift_ = true;
    path_.reset();
    // The point is taken anew from the runner's position each frame, so the heading stays the same
    // until ArrivedLift lets go.
    return Steer(transform()->position() + lift->passRefference->forward());
  }
  // The flag makes this happen once, on the first frame after leaving the car.
  if (inArrivedLift_) {
    // Out on the landing: the brain picks its next target from here.
    inArrivedLift_ = false;
    if (auto* brain = GetComponent<Kvh::Utility::TargetFinder>(); brain && brain->enabled()) brain->ResetProps();
  }
  if (Unstick()) return;
  if (climbTo_) return Steer(*climbTo_);
  RollAbout();
  if (!path_ || waypoint_ >= static_cast<int>(path_->vectorPath.size())) {
    Release();
    return;
  }
  const glm::vec3 position = transform()->position();
  glm::vec3 waypoint = path_->vectorPath[waypoint_];
  glm::vec3 offset(waypoint.x - position.x, 0.f, waypoint.z - position.z);
  // Height is ignored, so a waypoint above or below the runner still counts as reached.
  if (engine::Magnitude(offset) < kWaypointDistance) {
    if (++waypoint_ >= static_cast<int>(path_->vectorPath.size())) {
      // The path is cleared before the event fires, so a path set by a listener is not wiped
      // afterwards.
      path_.reset();
      Release();
      onJobDone_();
      return;
    }
    waypoint = path_->vectorPath[waypoint_];
    offset = glm::vec3(waypoint.x - position.x, 0.f, waypoint.z - position.z);
  }
  Steer(waypoint);
}

}  // namespace app
