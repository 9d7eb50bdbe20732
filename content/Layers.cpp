#include "content/Layers.h"

#include "engine/physics/LayerMask.h"

namespace content {

void RegisterLayers() {
  engine::LayerMask::Define(kPlayerLayer, "Player");
  engine::LayerMask::Define(kGroundLayer, "Ground");
  engine::LayerMask::Define(kCollectibleLayer, "Collectible");
  engine::LayerMask::Define(kPassableTargetLayer, "PassableTarget");
  engine::LayerMask::Define(kObstacleLayer, "Obstacle");
  engine::LayerMask::Define(kAStarBlockerLayer, "A* Blocker");
}

}  // namespace content
