/*
 * Builds, loads and searches the scene's navigation graph, and answers path requests through calls
 * posted to the application. A request is marked Queued, and when its turn comes it is searched on
 * the active component's graph, marked Returned and handed to its callback.
 */
#include "engine/nav/AstarPath.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/Path.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

void AstarPath::OnAttach() {
  // A later component does not take over, and when the active one detaches the slot stays empty
  // until another attaches.
  if (!active) active = this;
}

void AstarPath::OnDetach() {
  if (active == this) active = nullptr;
}

bool AstarPath::Scan() {
  NavGeometry geometry;
  for (Collider* c : FindObjectsOfType<Collider>()) {
    // Triggers block nothing and carry nobody, so they count neither as ground nor as obstacles.
    if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
    const int bit = LayerMask::Bit(c->gameObject()->layer);
    if (obstacleMask & bit)
      c->AppendWorldTriangles(geometry.obstacles);
    else if (walkableMask & bit)
      c->AppendWorldTriangles(geometry.walkable);
  }
  std::string error;
  if (!graph_.Build(geometry, settings, &error)) {
    Log::Error("AstarPath " + name() + ": scan failed: " + error);
    return false;
  }
  return true;
}

bool AstarPath::DeserializeGraphs(std::span<const uint8_t> bytes) {
  std::string error;
  if (!graph_.Deserialize(bytes, &error)) {
    Log::Error("AstarPath " + name() + ": could not load the graph: " + error);
    return false;
  }
  return true;
}

bool AstarPath::DeserializeGraphs(std::string_view bytes) {
  return DeserializeGraphs(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> AstarPath::SerializeGraphs() const { return graph_.Serialize(); }

void AstarPath::Calculate(Path& path) {
  AstarPath* a = active.get();
  if (!a || a->graph_.IsEmpty()) {
    // A failure is recorded in the path itself, and a queued request still runs its callback,
    // which therefore has to check for an error.
    path.FailWithError("no graph to search");
    return;
  }
  std::string error;
  if (!a->graph_.FindPath(path.startPoint, path.endPoint, path.vectorPath, &error)) path.FailWithError(error);
}

void AstarPath::Enqueue(const std::shared_ptr<Path>& path, std::function<void(Path&)> done, const Object* owner) {
  path->state_ = PathState::Queued;
  Application::Post(
      [path, done = std::move(done)] {
        if (path->state_ != PathState::Queued) return;  // cancelled or reset meanwhile
        Calculate(*path);
        // Set before the callback, so a callback that queues the same path again does not have its
        // new Queued state overwritten.
        path->state_ = PathState::Returned;
        if (done) done(*path);
      },
      1, owner);
}

void AstarPath::StartPath(const std::shared_ptr<Path>& path) {
  if (!path) return;
  // No owner is given, so the request is not tied to any object's lifetime; the posted call shares
  // ownership of the path until it is answered.
  Enqueue(path, [](Path& p) {
    if (p.callback) p.callback(p);
  }, nullptr);
}

}  // namespace engine
