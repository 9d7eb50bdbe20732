#include "content/Layers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace content {

void RegisterLayers() {
  engine::LayerMask::Define(kPlayerLayer, "Player");
  engine::LayerMask::Define(kGroundLayer, "Ground");
  engine::LayerMask::Define(kCollectibleLayer, "Collectible");
  engine::LayerMask::Define(kPassableTargetLayer, "PassableTarget");
  engine::LayerMask::Define(kObstacleLayer, "Obstacle");
  engine::LayerMask::Define(kAStarBlockerLayer, "A* Blocker");
  engine::LayerMask::Define(kInteractionLayer, "Interaction");
  for (int layer = 0; layer < 32; ++layer)
    engine::Physics::IgnoreLayerCollision(kInteractionLayer, layer, layer != kInteractionLayer);
}

}  // namespace content
