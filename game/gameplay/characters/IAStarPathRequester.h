#pragma once
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace engine {
class Path;
}

namespace Kvh::Actions::Movement {

// A runner that walks to targets by path-finding, as its brain drives it.
class IAStarPathRequester {
 public:
  virtual ~IAStarPathRequester() = default;
  // Raised when the last waypoint of the path is reached.
  virtual engine::Event<>& OnJobDone() = 0;
  virtual void UpdateTarget(glm::vec3 target) = 0;
  virtual void GoRandom(std::optional<glm::vec3> aim) = 0;
  virtual void RemovePath() = 0;
  // The path being walked; null when idle.
  virtual std::shared_ptr<engine::Path> path() const = 0;
  // The last requested target; zero before the first.
  virtual glm::vec3 Target() const = 0;
};

}  // namespace Kvh::Actions::Movement
