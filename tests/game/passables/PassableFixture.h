#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/templates/Blocks.h"
#include "content/templates/Passables.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/AIPathMovement.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerPathMovement.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"
#include "game/gameplay/world/PassableChecker.h"
#include "game/gameplay/world/PassableHolder.h"
#include "game/gameplay/world/PlayerPassableHandler.h"

namespace passables_test {

using Kvh::Actions::Movement::AIPathMovement;
using Kvh::Actions::Movement::PathMovementBase;
using Kvh::Actions::Movement::PlayerPathMovement;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Passables::AIPassableHandler;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Entity::Passables::PassableChecker;
using Kvh::Entity::Passables::PlayerPassableHandler;

// A stage area without block spots: its stage is its sibling index, and it
// counts arrivals as every area does.
struct TestArea : engine::Behaviour, Kvh::Entity::Environment::ICollectiblePositionHolder {
  glm::vec3 NextCollectibleSpawnPosition() override { return {1.f, 1.f, 1.f}; }
  glm::vec3 NextCollectibleSpawnRotation() override { return {0.f, 0.f, 0.f}; }
  int CollectibleCountForEachPlayer() const override { return 0; }
  int StageIndex() const override { return transform()->GetSiblingIndex(); }
  int maxPlayerCount() const override { return 2; }
  void Awake() override { gameObject()->AddComponent<PassableChecker>(); }
};

// A race scene along +z: the colour registry, the block spawner, an arena of
// stage areas 20 units apart (each on a ground slab; area 0 from z -10 to 10)
// and the runners' root. Runners come from the game's templates with their
// stage passing and path movement; they stand still unless a test moves them.
struct PassableWorld : ::testing::Test {
  static constexpr float kAreaSpacing = 20.f;

  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  std::vector<engine::GameObject*> areas;
  engine::Transform* runners = nullptr;

  void SetUp() override { content::RegisterAll(); }

  void BuildScene(int stageCount = 4) {
    engine::GameObject::Create("ColorHolder")->AddComponent<Kvh::DataHolders::ColorHolder>();
    auto* spawner = engine::GameObject::Create("BlockSpawner")
                        ->AddComponent<Kvh::Entity::Collectibles::MainCollectibleSpawner>();
    spawner->collectibleTemplate = engine::Template(content::templates::kMainCollectible);
    engine::BuildScope([&] {
      auto* arena = engine::GameObject::Create("Arena");
      arena->AddComponent<Arena>();
      for (int i = 0; i < stageCount; ++i) {
        auto* area = engine::GameObject::Create("Stage" + std::to_string(i), arena->transform());
        area->transform()->SetPosition({0.f, 0.f, kAreaSpacing * static_cast<float>(i)});
        area->AddComponent<TestArea>();
        area->AddComponent<Kvh::Entity::Passables::PassableHolder>();
        auto* ground = engine::GameObject::Create("Ground", area->transform());
        ground->layer = content::kGroundLayer;
        ground->transform()->SetLocalPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({30.f, 1.f, 20.f});
        areas.push_back(area);
      }
    });
    auto* root = engine::GameObject::Create("Characters");
    root->AddComponent<Kvh::Controllers::Playables::AIHackHandler>();
    runners = root->transform();
    // Switched off: its first run would take two of the tests' AIs out.
    root->GetComponent<Kvh::Controllers::Playables::AIHackHandler>()->SetEnabled(false);
  }

  // A passable template placed in an area at a local position.
  engine::GameObject* Place(const char* path, int area, glm::vec3 local) {
    engine::GameObject* g = nullptr;
    engine::BuildScope([&] {
      g = engine::Instantiate(engine::Template::Find(path), areas[static_cast<size_t>(area)]->transform());
      g->transform()->SetLocalPosition(local);
    });
    return g;
  }

  // A runner from the game's template (with its stage passing, path movement
  // and their tuning), standing at `position` facing +z.
  CharacterPassableHandler* AddRunner(bool player, glm::vec3 position) {
    CharacterPassableHandler* handler = nullptr;
    engine::BuildScope([&] {
      auto* root = engine::Instantiate(
          engine::Template::Find(player ? content::templates::kPlayerRunner : content::templates::kAIRunner), runners);
      root->transform()->SetPosition(position);
      handler = root->GetComponent<CharacterPassableHandler>();
    });
    return handler;
  }

  static CharacterCollectibleHandler* Stack(CharacterPassableHandler* runner) {
    return runner->GetComponent<CharacterCollectibleHandler>();
  }
  static PathMovementBase* Path(CharacterPassableHandler* runner) { return runner->GetComponent<PathMovementBase>(); }
  static engine::CharacterController* Controller(CharacterPassableHandler* runner) {
    return runner->GetComponent<engine::CharacterController>();
  }

  // Extra blocks straight into the stack.
  static void GiveBlocks(CharacterPassableHandler* runner, int count) {
    auto* cc = Controller(runner);
    const bool on = cc->enabled();
    cc->SetEnabled(false);
    Stack(runner)->AddHackyCollectible(count);
    cc->SetEnabled(on);
  }

  // Moves the runner through its controller, one step per frame.
  void Walk(CharacterPassableHandler* runner, glm::vec3 stepPerFrame, int frames) {
    for (int i = 0; i < frames; ++i) {
      Controller(runner)->Move(stepPerFrame);
      world.Step();
    }
  }

  static void StartRace() { Kvh::Core::GameManager::Playable(); }
};

}  // namespace passables_test
