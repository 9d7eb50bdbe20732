/*
 * Replaces SpawnPositions with the grid points that pass a downward ray test at each corner of a
 * block. The grid starts at the lower bounds plus an offset and stops short of the upper ones.
 */
#include "game/gameplay/world/RaySpawnPositionGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Kvh::Entity::Environment {

void RaySpawnPositionGenerator::GenerateSpawnPoints() {
  SpawnPositions.clear();
  // Steps of 0.2 or less leave the list empty; a zero or negative step would never reach the upper
  // bound and the loops would not end.
  if (bounds_.xIncrease <= 0.2f || bounds_.zIncrease <= 0.2f) return;
  const SpawnBounds& b = bounds_.bounds;
  const int mask = engine::LayerMask::GetMask("Ground", "Obstacle", "A* Blocker");
  const int ground = engine::LayerMask::NameToLayer("Ground");
  const glm::vec3 half = CollectibleSize * 0.5f;
  for (int i = 0;; ++i) {
    // With bounds 0 to 3, step 1 and no offset this gives 0, 1 and 2; the upper edge is left out.
    const float x = b.min.x + static_cast<float>(i) * bounds_.xIncrease + bounds_.additionalPosition.x;
    if (x >= b.max.x) break;
    for (int k = 0;; ++k) {
      // The offset is laid out on the ground plane, so its y shifts z.
      const float z = b.min.z + static_cast<float>(k) * bounds_.zIncrease + bounds_.additionalPosition.y;
      if (z >= b.max.z) break;
      const glm::vec3 centre{x, b.max.y + 5.f, z};
      const glm::vec3 corners[4] = {centre + glm::vec3(-half.x, half.y, -half.z),
                                    centre + glm::vec3(half.x, half.y, -half.z),
                                    centre + glm::vec3(-half.x, half.y, half.z),
                                    centre + glm::vec3(half.x, half.y, half.z)};
      bool allHit = true;
      engine::RaycastHit hit;
      for (const auto& c : corners) {
        // A ray starts 5.18 above the top of the bounds (5 plus half of 0.36) and runs 10 down, so
        // it finds surfaces down to 4.82 below that top.
        if (!engine::Physics::Raycast(c, {0, -1, 0}, hit, 10.f, mask)) {
          allHit = false;
          break;
        }
      }
      // Each ray reuses hit, so it now describes the fourth corner. The stored height is the top
      // of the bounds, not the height that was hit.
      if (allHit && hit.collider && hit.collider->gameObject()->layer == ground) SpawnPositions.push_back({x, b.max.y, z});
    }
  }
}

}  // namespace Kvh::Entity::Environment
