#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

namespace engine {
class Material;
}

// One racing colour: the colour compared and tinted with, and the material
// the runner's blocks, steps and skin parts wear in it. The asset's name (its
// file stem) is the colour number it stands for.
//
// JSON: {"atlasColor": [r, g, b, a] | "#RRGGBB[AA]", "atlasMaterial": {material}}
// Without "atlasMaterial" the record gets a lit material of its own colour.
struct AtlasHolderSO : engine::DataAsset {
  engine::Color atlasColor;
  std::shared_ptr<engine::Material> atlasMaterial;

  engine::Color GetColor() const { return atlasColor; }
  std::shared_ptr<engine::Material> GetMaterial() const { return atlasMaterial; }

  void FromJson(const engine::JsonReader& r) override;
};
