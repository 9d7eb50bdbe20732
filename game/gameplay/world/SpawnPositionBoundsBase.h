#pragma once
#include <glm/vec2.hpp>

#include "game/gameplay/world/SpawnBounds.h"

namespace Kvh::Entity::Environment {

// Where a generator lays out block spots: the area's floor box, an x/z
// offset of the first point and an x/z margin taken off the box.
struct SpawnPositionBoundsBase {
  SpawnBounds bounds;
  glm::vec2 additionalPosition{0.f};
  glm::vec2 boundShrinker{0.f};
};

}  // namespace Kvh::Entity::Environment
