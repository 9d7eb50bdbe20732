#pragma once
#include <memory>

#include "engine/core/Color.h"

namespace engine {
class Material;
}

namespace Kvh::Utility {

// A part that wears its owner's colour material.
class IAtlasChanger {
 public:
  virtual ~IAtlasChanger() = default;
  virtual void ChangeMaterial(std::shared_ptr<engine::Material> material, engine::Color color) = 0;
};

}  // namespace Kvh::Utility
