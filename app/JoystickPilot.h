#pragma once
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IAStarPathRequester.h"

namespace engine {
class Joystick;
class Path;
class Seeker;
}  // namespace engine

class PassableLift;

namespace app {

// Lets an AI brain drive the player's runner: the brain's targets become
// path requests, and the path's waypoints become joystick input, so the
// runner moves exactly as a thumb on the stick would move it. Once the
// player has started up the end stair the brain (made for the race, where
// an AI never climbs it) is set aside and the stick is pushed on up towards
// the top cube, as a player would, until the runner drops onto a cube.
// A lift's car that has arrived at the top is walked out of straight ahead.
class JoystickPilot : public engine::Behaviour, public Kvh::Actions::Movement::IAStarPathRequester {
 public:
  // A waypoint this close on the floor plane counts as reached.
  static constexpr float kWaypointDistance = 1.f;
  // Steering for this long without getting anywhere counts as stuck (against
  // a step's blocker, say): the stick is wiggled, then the brain decides anew.
  static constexpr float kStuckSeconds = 1.f;
  static constexpr float kWiggleSeconds = 0.6f;

  engine::Ref<engine::Joystick> joystick;

  engine::Event<>& OnJobDone() override { return onJobDone_; }
  void UpdateTarget(glm::vec3 target) override;
  void GoRandom(std::optional<glm::vec3>) override {}
  void RemovePath() override;
  std::shared_ptr<engine::Path> path() const override { return path_; }
  glm::vec3 Target() const override { return target_.value_or(glm::vec3(0.f)); }

 protected:
  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Release();
  void Steer(glm::vec3 towards);
  void OnStairStart(bool started);
  // Watches for no progress while steering; true while wiggling free.
  bool Unstick();
  // The lift whose car has brought the runner up and still holds it: the
  // runner walks out ahead, as a player would, before the brain decides.
  const PassableLift* ArrivedLift() const;
  // In the snow race the ball gives blocks only while rolling: with nothing
  // to walk to, the runner rolls about its stage's floor.
  void RollAbout();

  engine::Ref<engine::Seeker> seeker_;
  std::shared_ptr<engine::Path> path_;
  int waypoint_ = 0;
  std::optional<glm::vec3> target_;
  // Where the climb heads once the end stair is started; empty before.
  std::optional<glm::vec3> climbTo_;
  glm::vec3 lastPosition_{0.f};
  float stillFor_ = 0.f;
  float wiggleFor_ = 0.f;
  glm::vec2 wiggle_{0.f};
  bool inArrivedLift_ = false;
  // Game time of the next roll about in the snow race.
  float nextRollAt_ = 0.f;
  engine::Event<> onJobDone_;
};

}  // namespace app
