#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

// Places the sea under the arena, or in a snow race a snow sky or the
// frozen lake, when created; only in the scenes that have open water.
class WaterSelector : public engine::Behaviour {
 public:
  static constexpr const char* kSea = "Sea/Sea0";
  static constexpr const char* kSkyPrefix = "Sea/Sky";
  static constexpr const char* kFrozenLake = "FrozenLakeTexture";
  static constexpr glm::vec3 kSeaPosition{0.f, -5.9f, 88.69f};
  static constexpr int kVolcanoScene = 9;

  // ---- set by the scene ----
  // The volcano theme's sea material, on the sea's children 0, 2 and 3.
  std::shared_ptr<engine::Material> volcano;

  static bool SceneHasWater(int buildIndex);

 protected:
  void Awake() override;
};
