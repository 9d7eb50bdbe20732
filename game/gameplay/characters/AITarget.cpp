/*
 * Hands out the positions of a target's waypoint objects, read afresh at each call.
 */
#include "game/gameplay/characters/AITarget.h"

namespace Kvh::Entity::AITargets {

std::optional<std::vector<glm::vec3>> AITarget::TargetPositions() const {
  std::vector<glm::vec3> positions;
  positions.reserve(targets.size());
  for (const auto& t : targets) {
    // One missing waypoint voids the whole list, while an empty list gives an empty vector, not
    // nullopt.
    if (!t) return std::nullopt;
    positions.push_back(t->position());
  }
  return positions;
}

engine::Transform* AITarget::targetRoot() const { return targets.empty() ? nullptr : targets.front().get(); }

void AITarget::SetTargets(const std::vector<engine::Transform*>& newTargets) {
  targets.assign(newTargets.begin(), newTargets.end());
}

}  // namespace Kvh::Entity::AITargets
