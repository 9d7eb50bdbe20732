#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/templates/Blocks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/GridCollectibleSpawnArea.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"

namespace blocks_test {

using Kvh::DataHolders::ColorHolder;
using Kvh::Entity::Collectibles::CollectibleBase;
using Kvh::Entity::Collectibles::CollectibleHolder;
using Kvh::Entity::Collectibles::CollectibleSpawnerBase;
using Kvh::Entity::Collectibles::ICollectible;
using Kvh::Entity::Collectibles::MainCollectible;
using Kvh::Entity::Collectibles::MainCollectibleSpawner;
using Kvh::Entity::Collectibles::Collectors::AICharacterCollectibleHandler;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler;
using Kvh::Entity::Environment::GridCollectibleSpawnArea;
using Kvh::Entity::Passables::CharacterPassableHandler;

// A small race scene: the colour registry, the block spawner at the origin,
// an arena of stage areas in a row along +z over one wide floor,
// and a runners' root. Runners are built from engine parts and the block
// classes, so they stand still unless a test moves them.
struct BlockWorld : ::testing::Test {
  static constexpr const char* kAreaPrefix = "BlockTestArena-Stage";
  static constexpr float kAreaSpacing = 40.f;

  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  MainCollectibleSpawner* spawner = nullptr;
  engine::GameObject* arena = nullptr;
  std::vector<GridCollectibleSpawnArea*> areas;
  engine::Transform* runners = nullptr;

  void SetUp() override { content::RegisterAll(); }

  // The scene parts that come before the runners.
  void BuildScene(int stageCount = 3) {
    engine::GameObject::Create("ColorHolder")->AddComponent<ColorHolder>();
    auto* s = engine::GameObject::Create("BlockSpawner");
    spawner = s->AddComponent<MainCollectibleSpawner>();
    spawner->collectibleTemplate = engine::Template(content::templates::kMainCollectible);
    BuildArena(stageCount);
    auto* root = engine::GameObject::Create("Characters");
    root->AddComponent<Kvh::Controllers::Playables::AIHackHandler>();
    runners = root->transform();
    // Switched off: its first run would take two of the tests' AIs out.
    root->GetComponent<Kvh::Controllers::Playables::AIHackHandler>()->SetEnabled(false);
  }

  void BuildArena(int stageCount) {
    engine::BuildScope([&] {
      // One floor under every stage, wide enough that a scattered stack lands on it.
      auto* ground = engine::GameObject::Create("Ground");
      ground->layer = content::kGroundLayer;
      ground->transform()->SetPosition({0.f, -0.5f, kAreaSpacing});
      ground->AddComponent<engine::BoxCollider>()->SetSize({200.f, 1.f, 260.f});
      arena = engine::GameObject::Create("Arena");
      arena->AddComponent<Arena>();
      for (int i = 0; i < stageCount; ++i) {
        auto* area = engine::GameObject::Create(kAreaPrefix + std::to_string(i), arena->transform());
        area->transform()->SetPosition({0.f, 0.f, kAreaSpacing * static_cast<float>(i)});
        areas.push_back(area->AddComponent<GridCollectibleSpawnArea>());
      }
    });
  }

  // A runner standing at `position`: the player or an AI, with a stage
  // tracker and a stack anchor 1.1 above its feet.
  CharacterCollectibleHandler* AddRunner(bool player, glm::vec3 position, glm::vec3 anchorScale = glm::vec3(1.f)) {
    CharacterCollectibleHandler* stack = nullptr;
    engine::BuildScope([&] {
      auto* root = engine::GameObject::Create(player ? "Player" : "AI", runners);
      root->layer = content::kPlayerLayer;
      root->transform()->SetPosition(position);
      auto* cc = root->AddComponent<engine::CharacterController>();
      cc->SetRadius(0.5f);
      cc->SetHeight(2.f);
      cc->SetCenter({0.f, 1.f, 0.f});
      root->AddComponent<Kvh::DataHolders::ColorSelector>();
      root->AddComponent<CharacterPassableHandler>();
      if (player)
        stack = root->AddComponent<PlayerCharacterCollectibleHandler>();
      else
        stack = root->AddComponent<AICharacterCollectibleHandler>();
      auto* anchor = engine::GameObject::Create("CollectibleHolder", root->transform());
      anchor->transform()->SetLocalPosition({0.f, 1.1f, -0.45f});
      anchor->transform()->SetLocalScale(anchorScale);
      anchor->AddComponent<CollectibleHolder>();
    });
    return stack;
  }

  static CharacterPassableHandler* Stage(CharacterCollectibleHandler* runner) {
    return runner->GetComponent<CharacterPassableHandler>();
  }
  static std::shared_ptr<AtlasHolderSO> Colour(int entry) { return ColorHolder::GetAtlas(entry); }

  // A block on the ground of a stage for a colour record, with its home spot.
  MainCollectible* Block(glm::vec3 spot, const std::shared_ptr<AtlasHolderSO>& atlas, int stage = 0,
                         bool home = true) {
    auto* c = spawner->SpawnCollectible(spot, glm::vec3(0.f), atlas, stage, home, false, false);
    return dynamic_cast<MainCollectible*>(c);
  }

  // Moves the runner onto the block and lets a physics step see the touch.
  void Touch(CharacterCollectibleHandler* runner, const ICollectible* block) {
    runner->transform()->SetPosition(block->position() - glm::vec3(0.f, 0.35f, 0.f));
    world.Step(3);
  }

  // Blocks in the registry whose start colour is this record's.
  static int Registered(const std::shared_ptr<AtlasHolderSO>& atlas) {
    int n = 0;
    for (const auto& e : CollectibleSpawnerBase::_collectibles)
      if (e.collectible && e.material == atlas->GetMaterial()) ++n;
    return n;
  }
  static int RegisteredOnGround(const std::shared_ptr<AtlasHolderSO>& atlas, int stage) {
    int n = 0;
    for (const auto& e : CollectibleSpawnerBase::_collectibles)
      if (e.collectible && e.material == atlas->GetMaterial() && e.collectible->OnGround() &&
          e.collectible->CheckAvailable(stage))
        ++n;
    return n;
  }
};

}  // namespace blocks_test
