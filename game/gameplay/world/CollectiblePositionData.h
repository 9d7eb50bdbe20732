#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/DataAsset.h"

namespace Kvh::Entity::Environment {

// The authored block spots of one stage area, in the area's local space.
//
// JSON: {"positions": [[x, y, z], ...], "rotation": [[x, y, z], ...]}
// "rotation" (Euler degrees) is optional and read only by the stored-pattern
// variant.
struct CollectiblePositionData : engine::DataAsset {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> rotation;

  const std::vector<glm::vec3>& Positions() const { return positions; }
  void SetPositions(std::vector<glm::vec3> p) { positions = std::move(p); }
  const std::vector<glm::vec3>& Rotation() const { return rotation; }
  void SetRotation(std::vector<glm::vec3> r) { rotation = std::move(r); }

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Kvh::Entity::Environment
