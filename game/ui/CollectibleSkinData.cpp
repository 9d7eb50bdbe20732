/*
 * Fills the skin's fields from JSON, with a fallback for each of them except height, which is read
 * without one.
 */
#include "game/ui/CollectibleSkinData.h"

namespace Kvh::CharacterBundles {

void CollectibleSkinData::FromJson(const engine::JsonReader& r) {
  model = r.GetOr<std::string>("model", "");
  spawnSize = r.GetOr<glm::vec3>("spawnSize", glm::vec3(1.f));
  localPosition = r.GetOr<glm::vec3>("localPosition", glm::vec3(0.f));
  // glm's constructor takes w first, so this fallback is the identity rotation.
  localRotation = r.GetOr<glm::quat>("localRotation", glm::quat(1.f, 0.f, 0.f, 0.f));
  height = r.Get<float>("height");
  materialIndex = r.GetOr<int>("materialIndex", 0);
}

}  // namespace Kvh::CharacterBundles
