/*
 * Names the game's physics layers and narrows the collision pairs of the interaction layer down to
 * itself. The names are cleared by a RunReset hook, so RegisterLayers has to be called again after
 * each reset.
 */
#include "content/Layers.h"

#include "engine/core/RunReset.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace content {
namespace {
// The names are defined for each run, like the templates.
const engine::RunReset kReset{"content.layers", [] { engine::LayerMask::ResetNames(); }};
}  // namespace

void RegisterLayers() {
  engine::LayerMask::Define(kPlayerLayer, "Player");
  engine::LayerMask::Define(kGroundLayer, "Ground");
  engine::LayerMask::Define(kCollectibleLayer, "Collectible");
  engine::LayerMask::Define(kPassableTargetLayer, "PassableTarget");
  engine::LayerMask::Define(kObstacleLayer, "Obstacle");
  engine::LayerMask::Define(kAStarBlockerLayer, "A* Blocker");
  engine::LayerMask::Define(kInteractionLayer, "Interaction");
  // A true third argument switches the pair off: 12 against 0 to 11 and 13 to 31 is ignored, while
  // 12 against 12 stays on.
  for (int layer = 0; layer < 32; ++layer)
    engine::Physics::IgnoreLayerCollision(kInteractionLayer, layer, layer != kInteractionLayer);
}

}  // namespace content
