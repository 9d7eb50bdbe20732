/*
 * Checks how a block passes from the ground into a runner's stack: who may take it, which counters
 * move, and at what height it comes to lie. Most tests lay a block with Block, put a runner on it
 * with Touch, which also steps the physics, and then read ballCount. The second group swaps in a
 * block skin through a temporary content folder and compares the local heights of the carried
 * blocks. Rainbow mode and the block height are static, so tests that change them have to put them
 * back or restart the engine.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/CollectibleSkinSpawner.h"
#include "game/results/WinLoseController.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Save::SaveSystem;

// The height the holder has set aside for its next block, used to see whether a refused block
// leaves a gap.
float SlotHeight(CharacterCollectibleHandler* runner) {
  return runner->GetHolder()->_nextTargetYPositionForCollectible;
}

// The two runners stand 60 apart, so a block laid for one is out of the other's reach until a test
// moves it there.
struct PickUpTest : BlockWorld {
  CharacterCollectibleHandler* player = nullptr;
  CharacterCollectibleHandler* ai = nullptr;

  // The player (colour entry 0) and one AI (entry 1), away from the arena.
  void Race() {
    BuildScene();
    player = AddRunner(true, {0, 0, -40});
    ai = AddRunner(false, {60, 0, -40});
    world.Step();
  }
};

TEST_F(PickUpTest, WhoMayTakeABlock) {
  Race();
  struct Row {
    const char* name;
    // A function rather than a finished block, because the block has to be laid after the row's
    // rainbow mode is set and at the row's own spot.
    std::function<MainCollectible*(glm::vec3)> lay;
    bool rainbow;
    bool taken;
    // Read only when taken is true; refused rows carry a 0 that is not checked.
    int wears;  // colour entry a taken block shows
  };
  const Row rows[] = {
      {"own colour", [&](glm::vec3 at) { return Block(at, Colour(0)); }, false, true, 0},
      {"other colour", [&](glm::vec3 at) { return Block(at, Colour(1)); }, false, false, 0},
      {"grey",
       [&](glm::vec3 at) {
         // The block is spawned in the AI's colour and then greyed, so the player can take it only
         // because it is grey. Once taken it wears entry 0, the player's colour.
         auto* b = Block(at, Colour(1));
         b->SetColor(ColorHolder::NotrColor, ColorHolder::NotrMaterial->GetMaterial());
         return b;
       },
       false, true, 0},
      // In rainbow mode a block keeps the colour it was spawned with.
      {"rainbow, other colour", [&](glm::vec3 at) { return Block(at, Colour(1)); }, true, true, 1},
      {"rainbow, carried by another runner",
       [&](glm::vec3 at) {
         auto* b = Block(at, Colour(1));
         // The AI takes the block first, so the player meets one that already sits in another
         // stack.
         Touch(ai, b);
         world.StepSeconds(0.3f);
         return b;
       },
       true, false, 0},
  };
  float x = 0.f;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    x += 10.f;
    MainCollectible::SetIsRainbow(row.rainbow);
    MainCollectible* block = row.lay({x, 0.f, -40.f});
    ASSERT_NE(block, nullptr);
    // The same player goes through all rows and its stack keeps growing, so each row compares with
    // the count just before its touch.
    const int before = player->ballCount();
    const float slot = SlotHeight(player);
    // Already true for the block the AI carries and false for a plain refusal; a refused touch
    // must change neither.
    const bool wasTaken = block->IsTaken;
    Touch(player, block);
    EXPECT_EQ(player->ballCount(), before + (row.taken ? 1 : 0));
    if (row.taken) {
      EXPECT_TRUE(block->IsTaken);
      EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(block->Color(), Colour(row.wears)->GetColor()));
      EXPECT_EQ(block->transform()->parent(), player->GetHolder()->transform());
    } else {
      EXPECT_EQ(block->IsTaken, wasTaken);
      EXPECT_FLOAT_EQ(SlotHeight(player), slot) << "a refused block gives its slot back";
    }
  }
  // The switch is class-wide, so it is turned off again for whatever runs next.
  MainCollectible::SetIsRainbow(false);
}

TEST_F(PickUpTest, AFailedTouchStillTellsWhetherTheBlockWasGrey) {
  Race();
  auto* block = Block({10, 0, -40}, Colour(1));
  // Only the colour is set and the material is null, so the block has to be recognised as grey by
  // its colour.
  block->SetColor(ColorHolder::NotrColor, nullptr);
  bool notr = false;
  // Marking it as taken forces the refusal; the out parameter still has to be filled in.
  block->IsTaken = true;
  EXPECT_FALSE(block->GetCollectible(player->GetHolder()->transform(), Colour(0)->GetColor(), glm::vec3(0.f), notr));
  EXPECT_TRUE(notr);
  // The target search may leave grey blocks out.
  block->IsTaken = false;
  EXPECT_FALSE(block->CheckAvailable(Colour(0)->GetColor(), false));
  EXPECT_TRUE(block->CheckAvailable(Colour(0)->GetColor(), true));
}

TEST_F(PickUpTest, ColourEqualityIsASquaredDistanceBelowTenToTheMinusTen) {
  Race();
  auto* block = Block({10, 0, -40}, Colour(1));
  const engine::Color c = Colour(1)->GetColor();
  // Only red is shifted, so the squared distance is delta * delta: 5e-6 gives 2.5e-11, which is
  // below 1e-10, while 2e-5 gives 4e-10, which is above it.
  struct Row {
    float delta;
    bool same;
  } rows[] = {{0.f, true}, {5e-6f, true}, {2e-5f, false}, {1e-3f, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.delta);
    EXPECT_EQ(block->CheckAvailable(engine::Color(c.r + row.delta, c.g, c.b, c.a), false), row.same);
  }
}

TEST_F(PickUpTest, TheAITakesThroughTheBlockBoxThePlayerThroughTheWideOne) {
  Race();
  // Only the wide collider reaches a runner standing 0.6 to the side.
  auto* forPlayer = Block({10, 0, -40}, Colour(0));
  auto* forAi = Block({20, 0, -40}, Colour(1));
  // With a radius of 0.5 the runner's side ends 0.43 from the block's centre. The drop of 0.35 is
  // the one Touch uses to put the feet on the ground.
  player->transform()->SetPosition(forPlayer->position() + glm::vec3(0.93f, -0.35f, 0.f));
  ai->transform()->SetPosition(forAi->position() + glm::vec3(0.93f, -0.35f, 0.f));
  world.Step(3);
  EXPECT_EQ(player->ballCount(), 1);
  EXPECT_EQ(ai->ballCount(), 0);
  // Standing on the block the AI does take it, so the miss before was a matter of reach and not of
  // colour.
  Touch(ai, forAi);
  EXPECT_EQ(ai->ballCount(), 1);
}

TEST_F(PickUpTest, ABlockInTheStackIsNeverTakenTwice) {
  Race();
  auto* block = Block({10, 0, -40}, Colour(0));
  Touch(player, block);
  world.StepSeconds(0.3f);
  // Leave and come back onto the carried block: the touch goes nowhere.
  player->transform()->SetPosition({0, 0, -60});
  // The steps let the old contact end, so that coming back counts as a new touch.
  world.Step(3);
  Touch(player, block);
  EXPECT_EQ(player->ballCount(), 1);
  // The entry in the stack has to be the very same object, not a second block.
  EXPECT_EQ(player->_characterCollectibles().front().get(), block);
}

TEST_F(PickUpTest, NothingIsTakenAfterTheLevelHasFinished) {
  Race();
  // Both blocks laid afterwards match their runner's colour, so only the finished level can be the
  // reason for a refusal.
  Kvh::Controllers::UI::WinLoseController::OnLevelEnd(true);
  Touch(player, Block({10, 0, -40}, Colour(0)));
  Touch(ai, Block({20, 0, -40}, Colour(1)));
  EXPECT_EQ(player->ballCount(), 0);
  EXPECT_EQ(ai->ballCount(), 0);
}

TEST_F(PickUpTest, InTheBossArenaThePlayerTakesNothingBeforeTheRaceStarts) {
  engine::SceneManager::LoadScene(10);
  // The scene change takes effect while the world steps, so the race is built only once scene 10
  // is the active one.
  ASSERT_TRUE(world.StepUntil([] { return engine::SceneManager::ActiveIndex() == 10; }, 10));
  Race();
  auto* block = Block({10, 0, -40}, Colour(0));
  Touch(player, block);
  EXPECT_EQ(player->ballCount(), 0);
  Kvh::Core::GameManager::StartGame();
  // The player steps away and returns, since the first touch was spent before the race began.
  player->transform()->SetPosition({0, 0, -60});
  world.Step(3);
  Touch(player, block);
  EXPECT_EQ(player->ballCount(), 1);
}

TEST_F(PickUpTest, EveryBlockTakenAddsToTheSavedTotalAndTheStageCounters) {
  Race();
  auto* gmObject = engine::GameObject::Create("GameManager");
  auto* gm = gmObject->AddComponent<Kvh::Core::GameManager>();
  gm->SetEnabled(false);  // only its counters are wanted here
  // A start other than zero shows that the blocks are added to the saved total and do not replace
  // it.
  SaveSystem::SetTotalCollectedCollectible(7);

  Touch(player, Block({10, 0, -40}, Colour(0)));
  auto* grey = Block({20, 0, -40}, Colour(1));
  grey->SetColor(ColorHolder::NotrColor, ColorHolder::NotrMaterial->GetMaterial());
  Touch(player, grey);
  // The AI's block raises the saved total but not the stage counters, which is why four blocks are
  // taken and collectedCollectibleCountOnStage is still 1.
  Touch(ai, Block({70, 0, -40}, Colour(1)));
  player->AddHackyCollectible(1);  // left at the player's feet, taken by the next touch
  world.Step(3);

  EXPECT_EQ(player->ballCount(), 3);
  EXPECT_EQ(SaveSystem::TotalCollectedCollectible(), 7 + 4);
  EXPECT_EQ(gm->collectedCollectibleCountOnStage, 1) << "own blocks, extra blocks left out";
  EXPECT_EQ(gm->stolenCollectibleCountOnStage, 1) << "grey blocks";

  // Reading the total after a restart shows that it was stored and not just held in memory: 7 + 4
  // = 11.
  world.Restart();
  EXPECT_EQ(SaveSystem::TotalCollectedCollectible(), 11);
}

// ---- stack heights ----

struct StackHeightTest : BlockWorld {
  // A block template that also shows a block skin.
  static constexpr const char* kSkinned = "Test/SkinnedBlock";
  // Empty unless UseBlockSkin has made a folder; the clean-up relies on that to know whether there
  // is anything to delete.
  std::filesystem::path contentRoot;

  void TearDown() override {
    // remove_all deletes the symbolic links themselves and does not follow them, so the game's own
    // resources stay in place.
    if (!contentRoot.empty()) std::filesystem::remove_all(contentRoot);
  }

  // The game's resources plus a block skin "Collectibles/0" of the given height.
  void UseBlockSkin(float height) {
    contentRoot = std::filesystem::path(world.dataDir()) / "content";
    const auto resources = contentRoot / "resources";
    std::filesystem::create_directories(resources / "Collectibles");
    // The game's own block skins make way for the one made here.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(content::ContentDir()) / "resources"))
      if (entry.path().filename() != "Collectibles")
        std::filesystem::create_directory_symlink(entry.path(), resources / entry.path().filename());
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(resources / "Collectibles" / "0.json") << "{\"height\": " << height << "}";
    engine::Resources::SetContentRoot(contentRoot.string());
    // Without this, resources cached from the former content root could still be served.
    engine::Resources::ClearCache();
    engine::Template::Register(kSkinned, [](engine::Transform* parent) {
      auto* root = engine::Instantiate(engine::Template(content::templates::kMainCollectible), parent);
      auto* skin = root->AddComponent<Kvh::Spawners::CollectibleSkinSpawner>();
      // The spawner is added after the block has been instantiated, so the block's reference to it
      // is set by hand.
      root->GetComponent<CollectibleBase>()->_collectibleSkinSpawner = skin;
      return root;
    });
  }

  // Local heights of the carried blocks, bottom first.
  std::vector<float> Heights(CharacterCollectibleHandler* runner) {
    std::vector<float> out;
    for (const auto& c : runner->_characterCollectibles())
      out.push_back(dynamic_cast<CollectibleBase*>(c.get())->transform()->localPosition().y);
    return out;
  }
};

TEST_F(StackHeightTest, OneBlockHeightAboveTheLastInTheAnchorsScale) {
  // Heights are local to the anchor, so the step is the block height divided by the anchor's
  // scale: 0.34 / 2 = 0.17 and 0.5 / 0.5 = 1.
  struct Row {
    const char* name;
    float skinHeight;  // 0: no skin
    float anchorScale;
    float step;
  } rows[] = {
      {"no skin", 0.f, 1.f, 0.34f},
      {"no skin, anchor scaled 2", 0.f, 2.f, 0.17f},
      {"skin 0.5", 0.5f, 1.f, 0.5f},
      {"skin 0.5, anchor scaled 0.5", 0.5f, 0.5f, 1.f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh engine per row: the block height is class-wide.
    world.Restart();
    content::RegisterAll();
    // The restart ends the old scene and BuildArena only appends, so the former areas have to be
    // dropped.
    areas.clear();
    if (row.skinHeight > 0.f) UseBlockSkin(row.skinHeight);
    BuildScene();
    // Comes after BuildScene, which sets the plain template, and before the first block is
    // spawned.
    if (row.skinHeight > 0.f) spawner->collectibleTemplate = engine::Template(kSkinned);
    auto* runner = AddRunner(true, {0, 0, -40}, glm::vec3(row.anchorScale));
    world.Step();
    for (int i = 0; i < 3; ++i) Touch(runner, Block({10.f * (i + 1), 0, -40}, Colour(0)));
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(CollectibleBase::VerticalSize, row.skinHeight > 0.f ? row.skinHeight : 0.34f);
    // The first block is expected at step - 0.35: -0.01 without a skin, 0.15 with the 0.5 skin,
    // 0.65 when that anchor is scaled by 0.5. The lower bound of minus one block height is not
    // reached in these rows.
    const auto h = Heights(runner);
    ASSERT_EQ(h.size(), 3u);
    // The anchor was made before any block, with the first block height of 0.35.
    EXPECT_NEAR(h[0], std::max(row.step - 0.35f, -CollectibleBase::VerticalSize), 1e-4f);
    EXPECT_NEAR(h[1] - h[0], row.step, 1e-4f);
    EXPECT_NEAR(h[2] - h[1], row.step, 1e-4f);
    // Creating a link that already exists throws, so each row removes its folder; the cleared path
    // then tells TearDown that nothing is left.
    if (!contentRoot.empty()) std::filesystem::remove_all(contentRoot);
    contentRoot.clear();
  }
}

}  // namespace
}  // namespace blocks_test
