#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::Entity::AITargets {

// An AI target with its waypoint objects (set by the template). The kinds
// below fix the type when created.
class AITarget : public engine::Behaviour, public IAITarget {
 public:
  using Type = AITargetType;

  std::vector<engine::Ref<engine::Transform>> targets;
  Type type = Type::Collectible;

  std::optional<std::vector<glm::vec3>> TargetPositions() const override;
  engine::Transform* targetRoot() const override;
  Type TargetType() const override { return type; }

  // Replaces the waypoint list.
  void SetTargets(const std::vector<engine::Transform*>& newTargets);

 protected:
  explicit AITarget(Type t) : type(t) {}
};

}  // namespace Kvh::Entity::AITargets
