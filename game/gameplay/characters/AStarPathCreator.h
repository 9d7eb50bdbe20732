#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/Path.h"

namespace engine {
class PathModifier;
}

namespace Kvh::PathFinding {

// An optional path requester that runs its object's path modifiers around
// the search and keeps the last completed path.
class AStarPathCreator : public engine::Behaviour {
 public:
  // The path modifiers of this object, in component order, gathered when created.
  std::vector<engine::Ref<engine::PathModifier>> _modifiers;
  std::vector<glm::vec3> lastCompletedVectorPath;
  // Draw the last path in an editor view (no editor here; kept as data).
  bool drawGizmos = true;

  // A two-point path from start to end, preprocessed and queued.
  void CreateABPath(glm::vec3 start, glm::vec3 end, engine::Path::Callback callback);
  // Chains OnPathDone after the path's callback, runs the modifiers' pre-process
  // steps and queues the path for the search.
  void PreprocessPath(const std::shared_ptr<engine::Path>& path);
  void CreateRandomPath() {}

 protected:
  void Awake() override;

 private:
  void OnPathDone(engine::Path& path);
};

}  // namespace Kvh::PathFinding
