/*
 * Checks how the spawner shares out blocks and takes them back. The tests raise the game's own
 * static events, such as race start, stage change, a fall or a shop selection, and then look at
 * the shared registry of blocks. Registry entries keep the material a block was spawned with, so a
 * runner's blocks can be found even after their colour has changed. Race must run before any
 * event, because it creates the areas and the runners.
 */
#include <set>
#include <tuple>

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/results/AILevelEndBehaviour.h"
#include "game/results/WinLoseController.h"
#include "game/ui/UIStart.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableObjectWithCash.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour;
using Kvh::Save::SaveSystem;

struct SpawnerTest : BlockWorld {
  // The player is at index 0 and the AI runners follow from 1. Race appends, so the list is
  // cleared before Race runs again in one test.
  std::vector<CharacterCollectibleHandler*> runnersList;

  // The player and `ais` AI runners on stage 0, with their colours.
  void Race(int ais) {
    BuildScene();
    runnersList.push_back(AddRunner(true, {0, 0, -40}));
    for (int i = 0; i < ais; ++i) runnersList.push_back(AddRunner(false, {10.f * (i + 1), 0, -40}));
    world.Step();
  }
  // Sets the runner's own stage index before raising the event, so both agree while the handlers
  // run. The event also gets the blocks the runner carries.
  static void StageChange(CharacterCollectibleHandler* runner, Kvh::Entity::Environment::ICollectiblePositionHolder* area,
                          int stage, bool shouldSpawn = true) {
    Stage(runner)->stageIndex = stage;
    CharacterPassableHandler::OnCharacterStageChange(runner->atlas, area, shouldSpawn, runner->_characterCollectibles(),
                                                     stage);
  }
  // Matches by spawn material, so carried, grey and repainted blocks are counted too. Entries
  // whose block is gone are skipped.
  static std::vector<CollectibleBase*> BlocksOf(const std::shared_ptr<AtlasHolderSO>& atlas) {
    std::vector<CollectibleBase*> out;
    for (const auto& e : CollectibleSpawnerBase::_collectibles)
      if (e.collectible && e.material == atlas->GetMaterial()) out.push_back(dynamic_cast<CollectibleBase*>(e.collectible.get()));
    return out;
  }
};

TEST_F(SpawnerTest, WhenTheRaceStartsEveryRunnerGetsItsShareOfStageZero) {
  // The 120 spots of stage 0 are divided by the number of active runners. Five AIs and the player
  // get 120 / 6 = 20 each, and with two AIs out it is 120 / 4 = 30.
  struct Row {
    int ais;
    int takenOut;  // AI runners switched off before the race, as the catch-up does
    int each;
  } rows[] = {{5, 0, 20}, {5, 2, 30}, {4, 0, 24}, {2, 0, 40}, {1, 0, 60}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.ais << " AIs, " << row.takenOut << " out");
    // A restart leaves the old areas and runners behind as stale pointers, so both lists are
    // emptied, and the content is registered again before Race builds anew.
    world.Restart();
    content::RegisterAll();
    areas.clear();
    runnersList.clear();
    Race(row.ais);
    // Done before the start, since the shares are worked out there from the runners that are
    // active.
    for (int i = 0; i < row.takenOut; ++i) runnersList[1 + i]->gameObject()->SetActive(false);
    Kvh::Core::GameManager::StartGame();
    // All in the frame of the race start.
    std::set<std::tuple<int, int>> spots;
    for (size_t r = 0; r < runnersList.size(); ++r) {
      auto* runner = runnersList[r];
      if (!runner->gameObject()->activeSelf()) continue;
      SCOPED_TRACE(runner->gameObject()->name() + " " + std::to_string(r));
      const auto blocks = BlocksOf(runner->atlas);
      EXPECT_EQ(static_cast<int>(blocks.size()), row.each);
      for (auto* b : blocks) {
        EXPECT_TRUE(b->CheckAvailable(0));
        EXPECT_TRUE(b->OnGround());
        EXPECT_TRUE(ColorsEqual(b->Color(), runner->color));
        EXPECT_NEAR(b->position().y, 0.35f, 1e-4f);
        // The outermost spots of stage 0 lie at 11 in x and 9 in z from its centre.
        EXPECT_LE(std::abs(b->position().x), 11.f);
        EXPECT_LE(std::abs(b->position().z), 9.f);
        EXPECT_EQ(b->startPos(), b->position());
        // Whole units are fine enough to tell the spots apart. Two blocks on one spot would leave
        // the set smaller than active times each.
        spots.insert({static_cast<int>(std::lround(b->position().x)), static_cast<int>(std::lround(b->position().z))});
      }
    }
    const int active = 1 + row.ais - row.takenOut;
    EXPECT_EQ(static_cast<int>(spots.size()), active * row.each) << "one block per spot";
    EXPECT_EQ(CollectibleSpawnerBase::BallCount(), 40);
  }
}

TEST_F(SpawnerTest, InTheSnowRaceThePlayerGetsNoBlocksOnStageZero) {
  SaveSystem::SetSnowRace(1);
  Race(3);
  Kvh::Core::GameManager::StartGame();
  EXPECT_TRUE(BlocksOf(runnersList[0]->atlas).empty());
  // The player still counts in the division although it gets nothing: 120 / 4 = 30 for each AI,
  // not 120 / 3 = 40.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(BlocksOf(runnersList[i]->atlas).size(), 30u);
}

TEST_F(SpawnerTest, AStageChangeClearsTheRunnersGroundBlocksAndFillsTheNewArea) {
  Race(5);
  Kvh::Core::GameManager::StartGame();
  auto* runner = runnersList[2];
  auto* other = runnersList[3];
  auto mine = BlocksOf(runner->atlas);
  ASSERT_EQ(mine.size(), 20u);
  // Two carried, one scattered grey (still spawned in this runner's material).
  Touch(runner, mine[0]);
  Touch(runner, mine[1]);
  mine[2]->SetColor(ColorHolder::NotrColor, ColorHolder::NotrMaterial->GetMaterial());
  world.StepSeconds(0.3f);
  ASSERT_EQ(runner->ballCount(), 2);
  // References to the 18 blocks left on the ground, the grey one among them, so their destruction
  // can be seen.
  std::vector<engine::Ref<CollectibleBase>> left;
  for (size_t i = 2; i < mine.size(); ++i) left.emplace_back(mine[i]);

  StageChange(runner, areas[1], 1);
  world.Step();
  for (const auto& b : left) EXPECT_FALSE(b) << "ground blocks of the runner are gone";
  EXPECT_EQ(runner->ballCount(), 2) << "carried blocks stay";
  EXPECT_EQ(BlocksOf(other->atlas).size(), 20u) << "other runners keep theirs";
  int onStage1 = 0;
  for (auto* b : BlocksOf(runner->atlas)) {
    // The two carried blocks are still registered but belong to stage 0, so they are passed over.
    if (!b->CheckAvailable(1)) continue;
    ++onStage1;
    EXPECT_GE(b->position().z, 40.f - 10.f);
    EXPECT_LE(b->position().z, 40.f + 10.f);
  }
  EXPECT_EQ(onStage1, 20);

  // An area that is not set spawns nothing.
  StageChange(other, areas[1], 1, false);
  world.Step();
  EXPECT_TRUE(BlocksOf(other->atlas).empty());
}

TEST_F(SpawnerTest, AnExhaustedAreaGivesFewerBlocksWithoutError) {
  Race(5);
  Kvh::Core::GameManager::StartGame();
  // Stage 2 holds 80 spots: four sets of 20, then nothing.
  const size_t expected[] = {20, 20, 20, 20, 0, 0};
  for (size_t i = 0; i < runnersList.size(); ++i) {
    SCOPED_TRACE(i);
    StageChange(runnersList[i], areas[2], 2);
    // No step has run since the event, so the event itself drops the runner's 20 old blocks from
    // the registry. Otherwise the first four would show 40, and the last two 20 instead of 0.
    EXPECT_EQ(BlocksOf(runnersList[i]->atlas).size(), expected[i]);
  }
  EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "Arena"));
}

TEST_F(SpawnerTest, ARunnerThatFellByItselfTakesItsBlocksAlong) {
  Race(2);
  Kvh::Core::GameManager::StartGame();
  auto* fallen = runnersList[1];
  auto mine = BlocksOf(fallen->atlas);
  Touch(fallen, mine[0]);
  world.StepSeconds(0.3f);
  // The runner is named by its colour, so colours must be unique among the runners of a race.
  AILevelEndBehaviour::FellItsef(fallen->color);
  world.Step();
  EXPECT_TRUE(BlocksOf(fallen->atlas).empty());
  EXPECT_EQ(fallen->ballCount(), 0) << "carried ones too";
  EXPECT_EQ(BlocksOf(runnersList[2]->atlas).size(), 40u);
}

TEST_F(SpawnerTest, ARunnerKnockedOffHandsItsBlocksToTheHitter) {
  Race(2);
  Kvh::Core::GameManager::StartGame();
  auto* fallen = runnersList[1];
  auto* hitter = runnersList[2];
  auto mine = BlocksOf(fallen->atlas);
  auto* carried = mine[0];
  Touch(fallen, carried);
  world.StepSeconds(0.3f);
  AILevelEndBehaviour::OnDestroyFromFall(fallen->color, hitter->color);
  // All 40 blocks get the hitter's colour as their start colour, but the carried one goes on
  // showing the fallen runner's colour.
  for (auto* b : mine) {
    EXPECT_TRUE(ColorsEqual(b->StartColor(), hitter->color));
    EXPECT_TRUE(ColorsEqual(b->Color(), b == carried ? fallen->color : hitter->color));
  }
  // The registry keeps the material they were spawned with.
  EXPECT_EQ(BlocksOf(fallen->atlas).size(), 40u);
  // The hitter now takes them.
  Touch(hitter, mine[1]);
  EXPECT_EQ(hitter->ballCount(), 1);
}

TEST_F(SpawnerTest, RainbowModeLastsUntilTheNextSpawner) {
  Race(1);
  UIStart::OnRainbow();
  EXPECT_TRUE(MainCollectible::IsRainbow());
  // The old spawner is gone before the new one is made, so the cleared mode can only come from the
  // new one waking.
  engine::Destroy(spawner->gameObject());
  world.Step();
  engine::GameObject::Create("BlockSpawner")->AddComponent<MainCollectibleSpawner>();
  EXPECT_FALSE(MainCollectible::IsRainbow());
}

TEST_F(SpawnerTest, TheBlockSkinFollowsTheShopUntilTheRaceStarts) {
  Race(1);
  Kvh::Unlockables::UnlockableObjectWithCash item;  // the spawner reads only its name
  item.name = "3";
  // The skin index is the item's name read as a number: "3" gives 3.
  Kvh::Unlockables::UnlockableObjectBase::OnSelectedUnlockableChange(&item, Kvh::Unlockables::UnlockableType::Collectible);
  EXPECT_EQ(spawner->CollectibleSkinIndex, 3);
  item.name = "4";
  Kvh::Unlockables::UnlockableObjectBase::OnSelectedUnlockableChange(&item, Kvh::Unlockables::UnlockableType::Color);
  EXPECT_EQ(spawner->CollectibleSkinIndex, 3) << "other item types are not block skins";
  Kvh::Core::GameManager::StartGame();
  // The lock holds from the race start until the level ends.
  EXPECT_TRUE(spawner->skinDataLocked);
  Kvh::Controllers::UI::WinLoseController::OnLevelEnd(true);
  EXPECT_FALSE(spawner->skinDataLocked);
}

TEST_F(SpawnerTest, TheSpawnerStaysIdleInTheCastleAndMapScenes) {
  for (int scene : {11, 12}) {
    SCOPED_TRACE(scene);
    world.Restart();
    content::RegisterAll();
    areas.clear();
    runnersList.clear();
    engine::SceneManager::LoadScene(scene);
    // The load completes in a later step, so the test steps on until the scene is active and
    // builds its objects only then.
    ASSERT_TRUE(world.StepUntil([&] { return engine::SceneManager::ActiveIndex() == scene; }, 10));
    Race(2);
    Kvh::Core::GameManager::StartGame();
    // Areas, runners and the race start are the same as in the other tests, so only the active
    // scene keeps the registry empty.
    EXPECT_TRUE(CollectibleSpawnerBase::_collectibles.empty());
  }
}

}  // namespace
}  // namespace blocks_test
