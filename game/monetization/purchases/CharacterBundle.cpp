/*
 * Reads a character bundle from JSON and finds its skins by name.
 */
#include "game/monetization/purchases/CharacterBundle.h"

namespace Kvh::CharacterBundles {

void CharacterBundle::FromJson(const engine::JsonReader& r) {
  iapCharacters = r.GetOr<std::vector<std::string>>("iapCharacters", {});
  collectables = r.GetOr<std::vector<std::string>>("collectables", {});
  // The fallbacks are neutral, unit scale and zero offset or rotation, so a bundle that leaves
  // these fields out is worn unchanged.
  spawnSize = r.GetOr<glm::vec3>("spawnSize", glm::vec3(1.f));
  localPosition = r.GetOr<glm::vec3>("localPosition", glm::vec3(0.f));
  holderPosition = r.GetOr<glm::vec3>("holderPosition", glm::vec3(0.f));
  holderRotation = r.GetOr<glm::vec3>("holderRotation", glm::vec3(0.f));
  holderScale = r.GetOr<glm::vec3>("holderScale", glm::vec3(1.f));
  handTrailPosition = r.GetOr<glm::vec3>("handTrailPosition", glm::vec3(0.f));
  handTrailRotation = r.GetOr<glm::vec3>("handTrailRotation", glm::vec3(0.f));
  handTrailScale = r.GetOr<glm::vec3>("handTrailScale", glm::vec3(1.f));
  // The loop below appends, so without this a second read would list the skins twice.
  characterSkins.clear();
  for (const auto& skin : r.Array("characterSkins"))
    characterSkins.push_back({skin.Get<std::string>("name"), skin.Get<std::string>("model")});
}

// The first match wins when names repeat. The pointer leads into characterSkins, so it must not be
// kept across another FromJson.
const CharacterSkinData* CharacterBundle::Skin(const std::string& name) const {
  for (const auto& skin : characterSkins)
    if (skin.name == name) return &skin;
  return nullptr;
}

}  // namespace Kvh::CharacterBundles
