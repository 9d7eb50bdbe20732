/*
 * Divides the box into equal steps, fills a fixed-size list of points from them and shuffles it.
 */
#include "game/gameplay/world/GridSpawnPositionGenerator.h"

#include <climits>

#include "engine/core/Random.h"
#include "game/core/CollectionRandomiser.h"

namespace Kvh::Entity::Environment {

void GridSpawnPositionGenerator::GenerateSpawnPoints() {
  const int n = bounds_.xGrid > 0 && bounds_.zGrid > 0 ? bounds_.xGrid * bounds_.zGrid : 0;
  SpawnPositions.assign(static_cast<size_t>(n), glm::vec3(0.f));
  if (n == 0) return;
  const SpawnBounds& b = bounds_.bounds;
  const float dx = (b.max.x - b.min.x) / static_cast<float>(bounds_.xGrid);
  const float dz = (b.max.z - b.min.z) / static_cast<float>(bounds_.zGrid);
  size_t written = 0;
  // A zero step would never move past the maximum, and the loops would not end.
  if (dx > 0.f && dz > 0.f) {
    for (int i = 0;; ++i) {
      const float x = b.min.x + static_cast<float>(i) * dx + bounds_.additionalPosition.x;
      if (x > b.max.x) break;
      for (int k = 0;; ++k) {
        const float z = b.min.z + static_cast<float>(k) * dz + bounds_.additionalPosition.y;
        if (z >= b.max.z) break;
        // On a 4 by 4 box with a 2 x 2 grid and no offset, x runs 0, 2, 4 and z runs 0, 2; the
        // column at x = 4 finds the list full.
        if (written < SpawnPositions.size()) SpawnPositions[written++] = {x, b.max.y, z};
      }
    }
  }
  Utility::CollectionRandomiser::ShuffleArray(SpawnPositions, engine::Random::Range(INT_MIN, INT_MAX));
}

}  // namespace Kvh::Entity::Environment
