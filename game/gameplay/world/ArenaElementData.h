#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/DataAsset.h"

namespace Kvh::Entity::Environment {

// Where an arena's element spawner puts the floor buttons, the multiplier
// gates, the end stage and the runners. Loaded from "ArenaData/" + the
// spawner object's name.
struct ArenaElementData : engine::DataAsset {
  struct TransformData {
    glm::vec3 position{0.f};  // authored world position
    glm::vec3 rotation{0.f};  // Euler angles, degrees
    glm::vec3 scale{1.f};
    int multipliersStages = 0;  // the stage a gate belongs to
  };

  // Entry 0 is the player, the rest are AI runners.
  std::vector<TransformData> characters;
  std::vector<TransformData> multipliers;
  std::vector<TransformData> pushableButtons;
  TransformData endStage;

  void FromJson(const engine::JsonReader& r) override;
  static TransformData ReadTransform(const engine::JsonReader& r);
};

}  // namespace Kvh::Entity::Environment
