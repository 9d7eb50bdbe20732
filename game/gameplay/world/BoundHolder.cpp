/*
 * Turns a mesh's local bounds into a world axis-aligned box by transforming its eight corners and
 * keeping the smallest and largest coordinates.
 */
#include "game/gameplay/world/BoundHolder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace Kvh::Entity::Environment {

void BoundHolder::GenerateBounds() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter || !filter->mesh()) return;
  const glm::vec3 c = filter->mesh()->boundsCenter;
  const glm::vec3 h = filter->mesh()->boundsSize * 0.5f;
  SpawnBounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the signs: i = 5 (binary 101) gives +x, -y, +z.
    const glm::vec3 corner = c + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    const glm::vec3 w = transform()->TransformPoint(corner);
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  bounds = b;
}

}  // namespace Kvh::Entity::Environment
