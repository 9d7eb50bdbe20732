#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/DataAsset.h"
#include "game/gameplay/characters/CharacterSkinData.h"

namespace Kvh::CharacterBundles {

// What a character bundle holds: shop characters and block skins by name.
//
// JSON: {"iapCharacters": ["<name>", ...], "collectables": ["<skin name>", ...]}
// and how its skins are worn: "spawnSize", "localPosition", "holderPosition",
// "holderRotation" (Euler degrees), "holderScale", "handTrailPosition",
// "handTrailRotation" (Euler degrees), "handTrailScale" ([x, y, z] each) and
// "characterSkins": [{"name": "<index>", "model": "<template key>"}, ...].
struct CharacterBundle : engine::DataAsset {
  std::vector<std::string> iapCharacters;
  std::vector<std::string> collectables;
  glm::vec3 spawnSize{1.f}, localPosition{0.f};
  glm::vec3 holderPosition{0.f}, holderRotation{0.f}, holderScale{1.f};
  glm::vec3 handTrailPosition{0.f}, handTrailRotation{0.f}, handTrailScale{1.f};
  std::vector<CharacterSkinData> characterSkins;

  // The skin named `name`, or none.
  const CharacterSkinData* Skin(const std::string& name) const;

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Kvh::CharacterBundles
