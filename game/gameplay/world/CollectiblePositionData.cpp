/*
 * Fills the spot lists from JSON, where a missing rotation list is read as an empty one.
 */
#include "game/gameplay/world/CollectiblePositionData.h"

namespace Kvh::Entity::Environment {

void CollectiblePositionData::FromJson(const engine::JsonReader& r) {
  positions = r.Get<std::vector<glm::vec3>>("positions");
  rotation = r.GetOr<std::vector<glm::vec3>>("rotation", {});
}

}  // namespace Kvh::Entity::Environment
