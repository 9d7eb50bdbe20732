#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Kvh::Entity::AITargets {

// What an AI target leads to. AITarget::Type names it as the design does.
enum class AITargetType { Collectible = 0, Passable = 1, Character = 2 };

// Where an AI brain walks to reach something: an ordered list of waypoints.
class IAITarget {
 public:
  virtual ~IAITarget() = default;
  // The waypoints' world positions now, in order; empty (no value) when any
  // waypoint object no longer exists.
  virtual std::optional<std::vector<glm::vec3>> TargetPositions() const = 0;
  // The first waypoint; null when there is none.
  virtual engine::Transform* targetRoot() const = 0;
  virtual AITargetType TargetType() const = 0;
};

}  // namespace Kvh::Entity::AITargets
