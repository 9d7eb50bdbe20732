// Headless: each level scene opens with its level's arena and its runners
// standing on stage 0.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/scenes/LevelScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/AstarPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ArenaSpawner.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/core/GameManager.h"

using Kvh::Save::SaveSystem;

namespace {

// The parameter is the build index of a theme scene. Each test gets a world of its own, but the
// save has to be set before a scene is opened, since the level decides which arena appears.
struct LevelSceneTest : ::testing::TestWithParam<int> {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override {
    // The log is reached through static calls rather than through the world, so it is emptied
    // first; the graph checks search it and must not find an earlier test's messages.
    engine::Log::Clear();
    content::RegisterAll();
  }

  // Loading is asynchronous: the scene's objects can be looked up only after the world has been
  // stepped until the operation is done.
  void Open(int buildIndex) {
    auto op = engine::SceneManager::LoadSceneAsync(buildIndex);
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
  }
  static engine::Transform* Runners() {
    // The runners are the children of whichever object carries this handler; without one the
    // result is null.
    auto* handler = engine::FindObjectOfType<Kvh::Controllers::Playables::AIHackHandler>(true);
    return handler ? handler->transform() : nullptr;
  }
};

}  // namespace

TEST_P(LevelSceneTest, ThemeSceneOpensWithTheLevelsArenaAndItsRunnersStandOnStageZero) {
  const int scene = GetParam();
  // A level of the scene's theme that is not a fifth level (those race on snow).
  int level = (scene - 1) * 3;
  while ((level + 1) % 5 == 0) ++level;
  // Scene 2 races level 3. Scene 4 starts at 9, and as 9 + 1 divides by 5 it moves on to 10; scene
  // 9 goes from 24 to 25 in the same way.
  SaveSystem::SetLevel(level);
  Open(scene);
  world.StepSeconds(1.f);

  auto* arena = engine::FindObjectOfType<Arena>();
  ASSERT_NE(arena, nullptr);
  const auto list = content::arenas::NormalArenas();
  // Levels beyond the end of the list wrap round to its start.
  EXPECT_EQ(arena->gameObject()->name(), list[static_cast<size_t>(level) % list.size()]);
  EXPECT_EQ(Kvh::Entity::Environment::Spawners::ArenaSpawner::activeStage, list);

  engine::Transform* runners = Runners();
  ASSERT_NE(runners, nullptr);
  ASSERT_EQ(runners->childCount(), 6);
  EXPECT_EQ(runners->GetChild(0)->gameObject()->tag, "Player");
  ASSERT_FALSE(Arena::_holders.empty());
  // The holder is stored behind another type, so a cast is needed to reach its transform; it gives
  // null if the holder is no component.
  auto* stage0 = dynamic_cast<engine::Component*>(Arena::_holders[0].get());
  ASSERT_NE(stage0, nullptr);
  const engine::Collider* floor = stage0->transform()->Find("Ground/Floor")->gameObject()->GetComponent<engine::Collider>();
  for (int i = 0; i < runners->childCount(); ++i) {
    engine::GameObject* runner = runners->GetChild(i)->gameObject();
    if (!runner->activeInHierarchy()) continue;  // taken out of the race
    SCOPED_TRACE(runner->name() + " " + std::to_string(i));
    engine::RaycastHit hit;
    // The ray starts 1 above the feet and is 3 long, so it finds ground down to 2 below them. The
    // mask leaves out colliders on other layers, and the hit has to be stage 0's own floor, not
    // just some ground.
    ASSERT_TRUE(engine::Physics::Raycast(runner->transform()->position() + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 3.f,
                                         engine::LayerMask::Bit(content::kGroundLayer)));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(runner->transform()->position().y, stage0->transform()->position().y, 0.15f);
  }
  // The baked graph is in place, not a live scan.
  ASSERT_TRUE(engine::AstarPath::active);
  EXPECT_FALSE(engine::AstarPath::active->graph().IsEmpty());
  // A live scan would also leave a graph that is not empty, so only the log can tell the two
  // apart.
  EXPECT_FALSE(engine::Log::Contains("scanning its graph live"));
  EXPECT_FALSE(engine::Log::Contains("graph cache"));
}

// Range leaves out its end, so this covers scenes 1 to 9; scene 10 has a test of its own below.
INSTANTIATE_TEST_SUITE_P(ThemeScenes, LevelSceneTest, ::testing::Range(1, 10),
                         [](const auto& info) { return "Scene" + std::to_string(info.param); });

namespace {
// Reuses the world and Open for plain TEST_F cases. These get no parameter, so they must not call
// GetParam.
struct SpecialSceneTest : LevelSceneTest {};
}  // namespace

TEST_F(SpecialSceneTest, BossArenaScansItsGraphAndPlacesNoRunners) {
  SaveSystem::SetLevel(0);
  Open(10);
  world.Step(8);
  ASSERT_NE(engine::FindObjectOfType<Arena>(), nullptr);
  // The runners' root has to exist here as well; it merely has no children.
  EXPECT_EQ(Runners()->childCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("EndStage"), nullptr);
  EXPECT_FALSE(engine::AstarPath::active->graph().IsEmpty());
}

TEST_F(SpecialSceneTest, OtherSpecialScenesAndTheSnowRaceOpenWithAnArena) {
  // The castle map is a walk among the castles, without an arena.
  for (const char* name : {"MapArena", "BonusScene", "IdleArcadeStage"}) {
    SCOPED_TRACE(name);
    // These scenes are loaded by name while Open takes a build index, so the wait is written out
    // again.
    auto op = engine::SceneManager::LoadSceneAsync(name);
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    EXPECT_NE(engine::FindObjectOfType<Arena>(), nullptr);
  }
  // Saved levels count from 0, so 4 passes the (level + 1) % 5 == 0 test used above.
  SaveSystem::SetLevel(4);  // the fifth level races on snow
  Open(2);
  auto* arena = engine::FindObjectOfType<Arena>();
  ASSERT_NE(arena, nullptr);
  const auto snow = content::arenas::SnowArenas();
  EXPECT_EQ(arena->gameObject()->name(), snow[0]);
  // Opening the scene also has to set this flag, because the gates' stack cap depends on it.
  EXPECT_EQ(SaveSystem::SnowRace(), 1);
}

TEST_F(SpecialSceneTest, RaceStartFillsStageZeroFromTheArenasSpots) {
  SaveSystem::SetLevel(0);
  Open(1);
  world.Step(10);
  Kvh::Core::GameManager::StartGame();
  world.Step(2);
  // Every active runner gets its share of stage 0's 120 spots.
  int active = 0;
  // Runners taken out of the race stay as inactive children, so childCount alone would be too
  // high.
  for (int i = 0; i < Runners()->childCount(); ++i) active += Runners()->GetChild(i)->gameObject()->activeInHierarchy();
  const auto& blocks = Kvh::Entity::Collectibles::CollectibleSpawnerBase::_collectibles;
  // The division rounds down: 4 active runners get 30 blocks each and fill all 120 spots, whereas
  // 7 would get 17 each and leave one spot empty.
  EXPECT_EQ(static_cast<int>(blocks.size()), active * (120 / active));
  auto* stage0 = dynamic_cast<engine::Component*>(Arena::_holders.at(0).get());
  for (const auto& entry : blocks) {
    auto* block = dynamic_cast<engine::Component*>(entry.collectible.get());
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->transform()->position().y, stage0->transform()->position().y + 0.35f, 0.05f);
  }
}
