#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/Physics.h"

namespace engine {

class Path;

// The scene's path-finding graph and its request queue. The first one
// created becomes `active`; seekers search its graph.
//
// Requests are answered on a later frame, on the main thread, at the
// async-completion point of the frame, in the order they were made; the
// graph searched is the one loaded when the answer is computed.
class AstarPath : public Component {
 public:
  static inline Ref<AstarPath> active;

  NavGraphSettings settings;
  // Layers whose solid colliders are ground.
  int walkableMask = Physics::AllLayers;
  // Layers whose solid colliders carve the ground away (blockers); they win
  // over walkableMask.
  int obstacleMask = 0;

  // Builds the graph from the active, enabled, solid colliders of the loaded
  // scenes. Logs and returns false when nothing walkable was found.
  bool Scan();
  // Replaces the graph with saved bytes; logs and keeps the old graph when
  // they are damaged.
  bool DeserializeGraphs(std::span<const uint8_t> bytes);
  bool DeserializeGraphs(std::string_view bytes);
  std::vector<uint8_t> SerializeGraphs() const;
  NavGraph& graph() { return graph_; }
  const NavGraph& graph() const { return graph_; }

  // Queues a path; its own callback runs when it is done.
  void StartPath(const std::shared_ptr<Path>& path);

  // Searches `path` now on the active graph (used by the queue).
  static void Calculate(Path& path);
  // Queues a search answered `frames` frames from now; skipped when `owner`
  // is freed first or the path is cancelled (reset or returned) meanwhile.
  static void Enqueue(const std::shared_ptr<Path>& path, std::function<void(Path&)> done, const Object* owner);

 protected:
  void OnAttach() override;
  void OnDetach() override;

 private:
  NavGraph graph_;
};

}  // namespace engine
