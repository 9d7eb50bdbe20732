#pragma once
#include <memory>

#include "engine/core/DataAsset.h"

namespace engine {
class Material;
}

// A material kept as a data asset, for what is loaded by path (the snow
// skies "Sea/Sky1".."3").
struct SkyboxMaterial : engine::DataAsset {
  std::shared_ptr<engine::Material> material;
  void FromJson(const engine::JsonReader& r) override;
};
