#pragma once
// The runners of a loaded level scene and its triggers, for tests that play
// parts of a level by placing runners.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/characters/AIHackHandler.h"

namespace level_scene {

inline engine::Transform* Runners() { return Kvh::Controllers::Playables::AIHackHandler::Transform.get(); }
inline engine::GameObject* Player() { return Runners()->GetChild(0)->gameObject(); }
// The first AI runner that takes part in the race.
inline engine::GameObject* RacingAi() {
  for (int i = 1; i < Runners()->childCount(); ++i)
    if (Runners()->GetChild(i)->gameObject()->activeInHierarchy()) return Runners()->GetChild(i)->gameObject();
  return nullptr;
}
// Puts a runner in the middle of a trigger of the scene; the next fixed step
// reports the entry.
inline void PutInto(engine::GameObject* runner, engine::Component* trigger) {
  auto* box = trigger->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  runner->transform()->SetPosition(trigger->transform()->position() + box->center());
}
// The fall zone under the stages.
inline engine::BoxCollider* FallZone() {
  for (auto* box : engine::FindObjectsOfType<engine::BoxCollider>())
    if (box->gameObject()->tag == "LevelEnd") return box;
  return nullptr;
}

}  // namespace level_scene
