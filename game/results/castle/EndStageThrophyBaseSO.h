#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A trophy of the castle map, "ThrophySO/<index>". JSON: {"Pieces": template
// path, "Solid": template path}.
struct EndStageThrophyBaseSO : engine::DataAsset {
  static constexpr const char* kFolder = "ThrophySO/";

  engine::Template Pieces;
  engine::Template Solid;
  // The template of the last copy made.
  engine::Template lastInstantiated;

  // Saved under "ThrophyIndex" / "ThrophyCompleated" + the asset's name.
  int Activeindex() const;
  void SetActiveindex(int v);
  bool ThrophyCompleated() const;
  void SetThrophyCompleated(bool v);

  // A copy of Pieces under `parent` at the template's own local pose, unit scale.
  engine::GameObject* InstantiateObject(engine::Transform* parent);
  // The position and rotation are ignored; a given scale replaces the unit one.
  engine::GameObject* InstantiateObject(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation);
  engine::GameObject* InstantiateObject(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation,
                                        const glm::vec3& scale);

  void FromJson(const engine::JsonReader& r) override;
};
