#pragma once
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/IAStarPathRequester.h"

namespace engine {
class Component;
class Path;
class Seeker;
}  // namespace engine

class SnowBall;

namespace Kvh::Utility {
class IBridgeChecker;
}

namespace Kvh::Actions::Movement {

class AiSliderSpeed;

// The AI's free movement: asks the path-finding for a path to the target its
// brain picks, walks the waypoints with smoothed input and reports the end of
// the path. Its speed is set by the level through the scene's AI slider.
class AIMovement : public CharacterControllerMovementBase, public IAStarPathRequester {
 public:
  // A waypoint this close on the floor plane counts as reached.
  static constexpr float kWaypointDistance = 1.f;

  // The last requested target; empty until the first request.
  std::optional<glm::vec3> target;
  int currentWayPoint = 0;
  // The smoothed direction of the previous frame.
  glm::vec3 oldInput{0.f};
  // True while the player's revive screen is open: the runner stands.
  bool shouldWaitForPlayer = false;
  engine::Ref<engine::Seeker> _seeker;
  engine::Ref<Utility::IBridgeChecker> _bridgeChecker;
  engine::Ref<AiSliderSpeed> aiSlider;
  bool isInBridge = false;
  bool returnAlways = false;
  engine::Ref<SnowBall> snowball;
  // A floor button's slow-others effect sets 0.5 for its duration.
  float speedMultiplierRv = 1.f;

  // The speed the level gives the AI: 0.125 at level 0, +0.00125 per level,
  // 0.2 from level 60 on.
  static float LevelSpeed(int level);

  engine::Event<>& OnJobDone() override { return onJobDone_; }
  void UpdateTarget(glm::vec3 target) override;
  void GoRandom(std::optional<glm::vec3>) override {}
  void RemovePath() override { path_.reset(); }
  std::shared_ptr<engine::Path> path() const override { return path_; }
  glm::vec3 Target() const override { return target.value_or(glm::vec3(0.f)); }

  void CalculateMovement() override;
  // Smooths the input with the previous frame's direction.
  void MoveTo(glm::vec3 input) override;
  void Rotate(glm::vec3 step) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPathComplete(const std::shared_ptr<engine::Path>& result);
  void OnBridgeStatusChange(bool entered, engine::Component* cause);
  engine::Routine LeaveBridge();
  void OnReviveScreen(bool open);
  void OnReturnFromRevive();

  engine::Event<> onJobDone_;
  std::shared_ptr<engine::Path> path_;
  bool warnedNoSlider_ = false;
};

}  // namespace Kvh::Actions::Movement
