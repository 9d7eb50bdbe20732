#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/nav/Path.h"

namespace engine {

// Requests paths for its object from the active AstarPath. Only the latest
// request counts: starting a new one cancels the one in flight, whose
// callback is never called (it is returned with an error). The callback runs
// on a later frame unless the seeker is destroyed first.
class Seeker : public Component {
 public:
  std::shared_ptr<Path> StartPath(const glm::vec3& start, const glm::vec3& end, Path::Callback callback = {});
  // Runs a prepared path (its own callback is kept and called after `callback`).
  std::shared_ptr<Path> StartPath(const std::shared_ptr<Path>& path, Path::Callback callback = {});

  // The latest request, done or not; empty before the first.
  std::shared_ptr<Path> GetCurrentPath() const { return current_; }
  // The latest request is answered (or there is none).
  bool IsDone() const { return !current_ || current_->IsDone(); }
  void CancelCurrentPathRequest();

  // Raised before the search and after it (before the callback).
  Event<Path&> preProcessPath;
  Event<Path&> postProcessPath;

 protected:
  void OnDetach() override { CancelCurrentPathRequest(); }

 private:
  std::shared_ptr<Path> current_;
};

}  // namespace engine
