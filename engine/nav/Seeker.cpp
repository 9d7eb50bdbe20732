/*
 * Sends path requests to AstarPath and runs the hooks around each search: the preProcessPath event
 * and the modifiers before queueing, then the modifiers again, postProcessPath and the callbacks
 * once it is answered. An answer counts only while its path is still current_.
 */
#include "engine/nav/Seeker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/nav/AstarPath.h"
#include "engine/nav/PathModifier.h"
#include "engine/nav/PathPool.h"

namespace engine {

std::shared_ptr<Path> Seeker::StartPath(const glm::vec3& start, const glm::vec3& end, Path::Callback callback) {
  auto p = PathPool::GetPath();
  p->startPoint = start;
  p->endPoint = end;
  return StartPath(p, std::move(callback));
}

std::shared_ptr<Path> Seeker::StartPath(const std::shared_ptr<Path>& path, Path::Callback callback) {
  if (!path) return nullptr;
  // Has to come before current_ is replaced, since it acts on that path.
  CancelCurrentPathRequest();
  current_ = path;
  preProcessPath(*path);
  for (auto* m : gameObject()->GetComponents<PathModifier>())
    if (m->isActiveAndEnabled()) m->PreProcess(*path);
  AstarPath::Enqueue(path, [this, path, callback = std::move(callback)](Path& p) {
    // Posted with this seeker as owner: it is alive here, maybe dying.
    if (current_ != path || IsDestroyPending()) return;
    // Modifiers are skipped for a failed path, but the event and callbacks below still run, so
    // they must check error themselves.
    if (!p.error)
      for (auto* m : gameObject()->GetComponents<PathModifier>())
        if (m->isActiveAndEnabled()) m->Apply(p);
    postProcessPath(p);
    if (callback) SafeCall(this, "path callback", [&] { callback(p); });
    if (p.callback) SafeCall(this, "path callback", [&] { p.callback(p); });
  }, this);
  return path;
}

void Seeker::CancelCurrentPathRequest() {
  if (!current_ || current_->IsDone()) return;
  // Marking it Returned makes IsDone true at once, without waiting for the queue.
  if (current_->state() == PathState::Queued) {
    current_->FailWithError("cancelled: a newer request replaced it");
    current_->state_ = PathState::Returned;
  }
}

}  // namespace engine
