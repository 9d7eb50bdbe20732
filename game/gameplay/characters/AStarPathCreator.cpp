/*
 * Wraps a path search with this object's modifiers: PreProcess runs before the path is queued, and
 * Apply runs once the search calls back. The result is then kept in lastCompletedVectorPath.
 */
#include "game/gameplay/characters/AStarPathCreator.h"

#include "engine/nav/AstarPath.h"
#include "engine/nav/PathModifier.h"

namespace Kvh::PathFinding {

void AStarPathCreator::Awake() {
  _modifiers.clear();
  for (auto* m : gameObject()->GetComponents<engine::PathModifier>()) _modifiers.emplace_back(m);
}

void AStarPathCreator::CreateABPath(glm::vec3 start, glm::vec3 end, engine::Path::Callback callback) {
  PreprocessPath(engine::Path::Construct(start, end, std::move(callback)));
}

void AStarPathCreator::PreprocessPath(const std::shared_ptr<engine::Path>& path) {
  if (!path) return;
  // The requester's callback runs first, then this creator's post-processing.
  path->callback = [self = engine::Ref<AStarPathCreator>(this), requester = std::move(path->callback)](engine::Path& p) {
    // The requester is called even if this creator is gone by then; only the post-processing is
    // skipped. It sees the waypoints before Apply has run on them.
    if (requester) requester(p);
    if (auto* me = self.get()) me->OnPathDone(p);
  };
  for (const auto& m : _modifiers)
    if (m) m->PreProcess(*path);
  engine::AstarPath::Enqueue(path, [](engine::Path& p) {
    if (p.callback) p.callback(p);
  }, this);
}

void AStarPathCreator::OnPathDone(engine::Path& path) {
  for (const auto& m : _modifiers)
    if (m) m->Apply(path);
  lastCompletedVectorPath = path.vectorPath;
}

}  // namespace Kvh::PathFinding
