#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ArenaElementSpawner.h"
#include "game/gameplay/world/Gate.h"

// Records the creation of the objects it sits on, in order, with where they
// stood at that moment.
struct CreationLog : engine::Behaviour {
  struct Entry {
    std::string name;
    glm::vec3 position;
  };
  static inline std::vector<Entry> entries;
  void Awake() override { entries.push_back({gameObject()->name(), transform()->position()}); }
};

// A fresh engine whose content folder is a scratch folder the test writes
// into, with small stand-in templates for the arena's elements.
struct ArenaTest : ::testing::Test {
  engine::testing::World world;
  std::string contentRoot;

  void SetUp() override {
    contentRoot = engine::Files::Join(world.dataDir(), "content");
    engine::Resources::SetContentRoot(contentRoot);
    CreationLog::entries.clear();
    Kvh::Save::SaveSystem::SetIsDebug(true);  // A/B values read from the local preferences
    RegisterElement("Test/Button");
    RegisterElement("Test/EndStage");
    RegisterElement("Test/AI");
    RegisterElement("Test/Player");
    engine::Template::Register("Test/Gate", [](engine::Transform* parent) {
      auto* g = engine::GameObject::Create("Gate", parent);
      g->AddComponent<CreationLog>();
      g->AddComponent<Gate>();
      return g;
    });
  }

  void WriteResource(const std::string& path, const std::string& text) {
    const std::string file = engine::Files::Join(engine::Files::Join(contentRoot, "resources"), path);
    engine::Files::EnsureDirectory(file.substr(0, file.find_last_of('/')));
    ASSERT_TRUE(engine::Files::WriteAtomic(file, text)) << file;
  }

  static void RegisterElement(const std::string& path) {
    engine::Template::Register(path, [path](engine::Transform* parent) {
      auto* g = engine::GameObject::Create(path.substr(path.find('/') + 1), parent);
      g->AddComponent<CreationLog>();
      return g;
    });
  }

  // An arena spawner's element object named `name`, with the runners' root
  // below it, built as one scene build would.
  static Kvh::Entity::Environment::ArenaElementSpawner* ElementSpawner(const std::string& name,
                                                                       glm::vec3 at = glm::vec3(0.f)) {
    Kvh::Entity::Environment::ArenaElementSpawner* spawner = nullptr;
    engine::BuildScope([&] {
      auto* go = engine::GameObject::Create(name);
      go->transform()->SetPosition(at);
      engine::GameObject::Create("Characters", go->transform())
          ->AddComponent<Kvh::Controllers::Playables::AIHackHandler>();
      spawner = go->AddComponent<Kvh::Entity::Environment::ArenaElementSpawner>();
      spawner->pushableButtonTemplate = engine::Template("Test/Button");
      spawner->endStageTemplate = engine::Template("Test/EndStage");
      spawner->gateTemplate = engine::Template("Test/Gate");
      spawner->playerTemplate = engine::Template("Test/Player");
      spawner->aiTemplate = engine::Template("Test/AI");
    });
    return spawner;
  }

  // Loads a registered scene and steps until it is active.
  void Open(int buildIndex) {
    auto op = engine::SceneManager::LoadSceneAsync(buildIndex);
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
  }

  static std::vector<std::string> LoggedNames() {
    std::vector<std::string> out;
    for (const auto& e : CreationLog::entries) out.push_back(e.name);
    return out;
  }
};
