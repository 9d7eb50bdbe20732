#pragma once
// The game booted to its first level scene, the runners of a loaded level
// scene and its triggers, for tests that play parts of a level by placing
// runners.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "platform/Journal.h"

namespace level_scene {

// Boots as the executable does, offline, on a fresh save, up to the first
// level scene.
inline void BootToFirstLevel(engine::testing::World& world) {
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  Kvh::Save::SaveSystem::SetLevel(0);
  engine::SceneManager::LoadScene(0);
  world.Step();
  ASSERT_TRUE(world.StepUntil(
      [] { return engine::SceneManager::ActiveIndex() == 1 && !engine::SceneManager::LoadPending(); }, 600))
      << "the boot never reached the first level";
}

// A fresh scene of the saved level, settled before the start tap (arena
// placement and the graph load take their frames).
inline void Reload(engine::testing::World& world) {
  Kvh::Core::GameManager::Restart();
  ASSERT_TRUE(world.StepUntil([] { return !engine::SceneManager::LoadPending(); }, 60));
  world.StepSeconds(1.f);
}

// The start screen's tap.
inline void StartRace() {
  ::UIManager::instance->StartToGameCanvas();
  Kvh::Core::GameManager::StartGame();
}

// A fresh race of the saved level, half a second in, with the journal
// emptied of what the boot and the scene load wrote.
inline void NewRaceWithEmptyJournal(engine::testing::World& world) {
  ASSERT_NO_FATAL_FAILURE(Reload(world));
  StartRace();
  world.StepSeconds(0.5f);
  platform::Journal::Clear();
}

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
