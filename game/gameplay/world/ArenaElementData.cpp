/*
 * Parses a placement record from JSON, with each list entry and the single end stage going through
 * the same ReadTransform.
 */
#include "game/gameplay/world/ArenaElementData.h"

namespace Kvh::Entity::Environment {

ArenaElementData::TransformData ArenaElementData::ReadTransform(const engine::JsonReader& r) {
  TransformData t;
  // Only position is read without a fallback; an entry with nothing else gets no rotation, unit
  // scale and stage 0.
  t.position = r.Get<glm::vec3>("position");
  t.rotation = r.GetOr<glm::vec3>("rotation", glm::vec3(0.f));
  t.scale = r.GetOr<glm::vec3>("scale", glm::vec3(1.f));
  t.multipliersStages = r.GetOr<int>("multipliersStages", 0);
  return t;
}

void ArenaElementData::FromJson(const engine::JsonReader& r) {
  auto list = [&](const char* field) {
    std::vector<TransformData> out;
    for (const auto& e : r.Array(field)) out.push_back(ReadTransform(e));
    return out;
  };
  characters = list("characters");
  multipliers = list("multipliers");
  pushableButtons = list("pushableButtons");
  endStage = ReadTransform(r.Child("endStage"));
}

}  // namespace Kvh::Entity::Environment
