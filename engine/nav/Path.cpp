/*
 * Sets up, fails and resets path requests, whose objects come from PathPool so that they can be
 * reused.
 */
#include "engine/nav/Path.h"

#include "engine/nav/PathPool.h"

namespace engine {

std::shared_ptr<Path> Path::Construct(const glm::vec3& start, const glm::vec3& end, Callback callback) {
  auto p = PathPool::GetPath();
  p->startPoint = start;
  p->endPoint = end;
  p->callback = std::move(callback);
  return p;
}

void Path::FailWithError(const std::string& message) {
  error = true;
  // Earlier messages are kept: "a" followed by "b" reads "a; b".
  errorLog = errorLog.empty() ? message : errorLog + "; " + message;
  vectorPath.clear();
}

// Leaves pooled_ alone, as PathPool manages that mark itself.
void Path::Reset() {
  startPoint = endPoint = glm::vec3(0.f);
  vectorPath.clear();
  error = false;
  errorLog.clear();
  callback = nullptr;
  state_ = PathState::Created;
}

}  // namespace engine
