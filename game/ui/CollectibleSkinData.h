#pragma once
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/DataAsset.h"

namespace Kvh::CharacterBundles {

// A block skin: the model and how it sits on a block, its stack height and
// the material slot that takes the block's colour. So far only the fields;
// the skin models come with the shop work.
//
// JSON: {"model": "<template path>", "spawnSize": [x, y, z], "localPosition": [x, y, z],
//        "localRotation": [x, y, z] (Euler degrees), "height": h, "materialIndex": i}
struct CollectibleSkinData : engine::DataAsset {
  std::string model;
  glm::vec3 spawnSize{1.f};
  glm::vec3 localPosition{0.f};
  glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
  float height = 0.34f;
  int materialIndex = 0;

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Kvh::CharacterBundles
