#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class PathState {
  Created,   // not requested yet
  Queued,    // waiting for its search on a later frame
  Returned,  // searched (or cancelled); see error
};

// One path request from a start point to an end point and its result.
// Paths are shared: the requester, the queue and the pool may all hold one.
class Path {
 public:
  using Callback = std::function<void(Path&)>;

  // A two-point path drawn from the pool, with a completion callback.
  static std::shared_ptr<Path> Construct(const glm::vec3& start, const glm::vec3& end, Callback callback = {});

  glm::vec3 startPoint{0.f};
  glm::vec3 endPoint{0.f};
  // Waypoints from start to end, filled when the search succeeds.
  std::vector<glm::vec3> vectorPath;
  bool error = false;
  std::string errorLog;
  Callback callback;

  PathState state() const { return state_; }
  bool IsDone() const { return state_ == PathState::Returned; }
  // Marks the path failed (it keeps no waypoints).
  void FailWithError(const std::string& message);
  // Back to a fresh, unrequested path.
  void Reset();

 private:
  friend class AstarPath;
  friend class Seeker;
  friend class PathPool;
  PathState state_ = PathState::Created;
  bool pooled_ = false;
};

}  // namespace engine
