// The snow ball on the game's runners: its size follows the carried blocks
// by variant, it stops growing on bridges, and in the game's own snow level
// the player's ball feeds the stack while the player rolls.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/templates/Blocks.h"
#include "content/templates/Runners.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/World.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"
#include "game/results/SnowBall.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

namespace {

using Kvh::Core::GameManager;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Save::SaveSystem;

SnowBall* Ball(engine::GameObject* runner) { return runner->GetComponentInChildren<SnowBall>(true); }
CharacterCollectibleHandler* Stack(engine::GameObject* runner) {
  return runner->GetComponent<CharacterCollectibleHandler>();
}

// The remote A/B values these tests set, cleared again afterwards.
void Remote(const char* key, int value) { platform::local::Publisher().SetRemoteValue(key, value); }
void ClearRemotes() {
  for (const char* key : {"snowRolling_ab", "snowRetest_ab"}) platform::local::Publisher().SetRemoteValue(key, nullptr);
}

// A flat snow-race scene: the colour registry, the block spawner, a floor and
// the runners' root; runners come from the game's templates. Frames are one
// physics step long, so every frame runs the ball's step exactly once.
struct SnowBallTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  engine::Transform* runners = nullptr;
  std::vector<engine::GameObject*> roots;

  void SetUp() override {
    content::RegisterAll();
    SaveSystem::SetSnowRace(1);
  }
  void TearDown() override { ClearRemotes(); }

  // Runners are to be added before the next frame: the registry hands out
  // the colours when it first runs.
  void BuildScene() {
    auto* colours = engine::GameObject::Create("ColorHolder");
    colours->AddComponent<Kvh::DataHolders::ColorHolder>();
    auto* s = engine::GameObject::Create("BlockSpawner");
    auto* spawner = s->AddComponent<Kvh::Entity::Collectibles::MainCollectibleSpawner>();
    spawner->collectibleTemplate = engine::Template(content::templates::kMainCollectible);
    auto* floor = engine::GameObject::Create("Floor");
    floor->layer = content::kGroundLayer;
    floor->transform()->SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60.f, 1.f, 60.f});
    // A plain root: the catch-up handler would take the lone AI out of the race.
    auto* root = engine::GameObject::Create("Characters");
    runners = root->transform();
    roots = {colours, s, floor, root};
  }
  void ClearScene() {
    for (auto* g : roots) engine::Destroy(g);
    roots.clear();
    Steps(1);
  }

  engine::GameObject* AddRunner(bool player, glm::vec3 at) {
    engine::GameObject* g = nullptr;
    engine::BuildScope([&] {
      g = engine::Instantiate(
          engine::Template(player ? content::templates::kPlayerRunner : content::templates::kAIRunner), runners);
      g->transform()->SetPosition(at);
    });
    return g;
  }

  // Extra blocks taken straight into the stack.
  static void Give(engine::GameObject* runner, int count) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    Stack(runner)->AddHackyCollectible(count);
    cc->SetEnabled(true);
  }
  // Two frames: the ball's set-up finds the runner's parts on the second.
  static void Ready(engine::GameObject* runner) {
    Steps(2);
    ASSERT_TRUE(Ball(runner)->_cch);
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Step(0.02f);
  }
};

struct SizeRow {
  int rolling;  // "snowRolling_ab"
  int blocks;
  int cap;
  float maxScale;
  float startScale;
};

TEST_F(SnowBallTest, TargetSizeAndCapsFollowTheBlocksByVariant) {
  const SizeRow rows[] = {
      {0, 0, 40, 4.f, 1.f},    {0, 10, 40, 4.f, 1.f},    {0, 40, 40, 4.f, 1.f},   {1, 0, 60, 4.f, 0.75f},
      {1, 30, 60, 4.f, 0.75f}, {1, 58, 60, 4.f, 0.75f},  {1, 59, 100, 6.f, 0.75f}, {1, 100, 100, 6.f, 0.75f},
      {2, 59, 100, 6.f, 0.75f}, {3, 58, 60, 4.f, 0.75f},
  };
  for (const SizeRow& row : rows) {
    SCOPED_TRACE("rolling " + std::to_string(row.rolling) + ", " + std::to_string(row.blocks) + " blocks");
    Remote("snowRolling_ab", row.rolling);
    BuildScene();
    // An AI's ball: it adds no blocks, so the count stays as given.
    engine::GameObject* ai = AddRunner(false, {0.f, 0.f, 0.f});
    Ready(ai);
    Give(ai, row.blocks);
    SnowBall* ball = Ball(ai);
    ASSERT_TRUE(ball->gameObject()->activeInHierarchy());
    ball->Moving(true, false);
    Steps(3);
    ASSERT_EQ(Stack(ai)->ballCount(), row.blocks);
    EXPECT_EQ(ball->maxCollectCount, row.cap);
    EXPECT_FLOAT_EQ(ball->maxScale, row.maxScale);
    EXPECT_FLOAT_EQ(ball->startScale, row.startScale);
    const float expected = row.startScale + std::min(row.maxScale * row.blocks / row.cap, row.maxScale);
    EXPECT_NEAR(ball->targetScale.x, expected, 1e-4f);
    EXPECT_EQ(ball->targetScale, glm::vec3(ball->targetScale.x));
    ClearScene();
  }
}

TEST_F(SnowBallTest, FallingBelow59SwitchesTheRollingCapBackAndOverTheCapBlocksDrop) {
  Remote("snowRolling_ab", 1);
  BuildScene();
  engine::GameObject* ai = AddRunner(false, {0.f, 0.f, 0.f});
  Ready(ai);
  Give(ai, 59);
  SnowBall* ball = Ball(ai);
  ball->Moving(true, false);
  Steps(1);
  EXPECT_EQ(ball->maxCollectCount, 100);
  auto* stack = Stack(ai);
  stack->ReleaseCollectibleToPlacer(stack->_characterCollectibles().back().get());  // placed on a step
  Steps(1);
  EXPECT_EQ(ball->maxCollectCount, 60);
  EXPECT_FLOAT_EQ(ball->maxScale, 4.f);

  // The plain race caps at 40: what is above it comes off, one per step.
  Remote("snowRolling_ab", 0);
  Steps(1);
  EXPECT_EQ(stack->ballCount(), 57) << "one block dropped in the first step over the cap";
  Steps(30);
  EXPECT_EQ(stack->ballCount(), 40);
}

TEST_F(SnowBallTest, OnABridgeTheGrowthTimerStopsAndStandingStillFreezesIt) {
  BuildScene();
  engine::GameObject* ai = AddRunner(false, {0.f, 0.f, 0.f});
  Ready(ai);
  Give(ai, 5);
  SnowBall* ball = Ball(ai);
  ball->Moving(true, true);
  Steps(10);
  EXPECT_EQ(ball->collectibleValue, 0.f) << "on a bridge";
  ball->Moving(true, false);
  Steps(10);
  const float grown = ball->collectibleValue;
  EXPECT_NEAR(grown, 10 * 0.02f * 4.f, 1e-4f) << "scaleSpeed 4 per second";
  const glm::vec3 scale = ball->transform()->localScale();
  ball->Moving(false, false);
  Steps(10);
  EXPECT_EQ(ball->collectibleValue, grown) << "standing still";
  EXPECT_EQ(ball->transform()->localScale(), scale);
}

TEST_F(SnowBallTest, WithoutBlocksTheBallShrinksTwiceAsFastAsItGrows) {
  BuildScene();
  engine::GameObject* empty = AddRunner(false, {0.f, 0.f, 0.f});
  engine::GameObject* loaded = AddRunner(false, {5.f, 0.f, 0.f});
  Ready(empty);
  Give(loaded, 20);  // target 1 + 4 * 20 / 40 = 3
  for (auto* runner : {empty, loaded}) {
    Ball(runner)->transform()->SetLocalScale(glm::vec3(2.f));
    Ball(runner)->Moving(true, false);
  }
  Steps(1);
  const float lerp = 0.175f;
  EXPECT_NEAR(Ball(empty)->transform()->localScale().x, 2.f - 2.f * (2.f * lerp), 1e-4f);
  EXPECT_NEAR(Ball(loaded)->transform()->localScale().x, 2.f + (3.f - 2.f) * lerp, 1e-4f);
  // The runner's animator hears the size, relative to the base size.
  auto* animator = empty->GetComponentInChildren<engine::Animator>();
  EXPECT_NEAR(animator->GetFloat("SnowSize"), Ball(empty)->transform()->localScale().x, 1e-4f);
  EXPECT_FALSE(animator->GetBool("SnowRide"));
}

TEST_F(SnowBallTest, AnAIsBallNeverAddsBlocks) {
  BuildScene();
  engine::GameObject* ai = AddRunner(false, {0.f, 0.f, 0.f});
  Ready(ai);
  Give(ai, 1);
  Ball(ai)->Moving(true, false);
  Steps(100);  // 2 s: a player's ball would have added five
  EXPECT_EQ(Stack(ai)->ballCount(), 1);
  EXPECT_GT(Ball(ai)->collectibleValue, 1.5f) << "its timer runs past the threshold";
}

// ---- the game's own levels ----

struct SnowLevelTest : ::testing::TestWithParam<int> {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override { content::RegisterAll(); }
  void TearDown() override { ClearRemotes(); }

  // Opens the scene of a saved level as the game does.
  void OpenLevel(int level) {
    SaveSystem::SetLevel(level);
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(level));
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.StepSeconds(0.5f);
  }
  static engine::GameObject* Player() {
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    return root && root->childCount() > 0 ? root->GetChild(0)->gameObject() : nullptr;
  }
};

TEST_P(SnowLevelTest, ThePlayerRollingInTheSnowRaceGainsABlockEveryFewTenthsOfASecond) {
  const int retest = GetParam();
  Remote("snowRetest_ab", retest);
  OpenLevel(4);  // every fifth level races on snow
  ASSERT_EQ(SaveSystem::SnowRace(), 1);
  engine::GameObject* player = Player();
  ASSERT_NE(player, nullptr);
  SnowBall* ball = Ball(player);
  ASSERT_TRUE(ball->gameObject()->activeInHierarchy());
  GameManager::StartGame();
  world.Step(2);
  const int before = Stack(player)->ballCount();
  auto* stick = engine::FindObjectOfType<engine::Joystick>(true);
  ASSERT_NE(stick, nullptr);
  stick->SetInput({0.2f, 1.f});
  world.StepSeconds(2.f);
  const int gained = Stack(player)->ballCount() - before;
  // The carried blocks ride on the ball.
  auto* anchor = Stack(player)->GetHolder()->transform();
  EXPECT_LT(glm::distance(anchor->position(), ball->snowball->position()), 1e-4f);
  if (retest == 3) {
    EXPECT_EQ(gained, 0) << "the snowball stage adds no blocks";
  } else {
    EXPECT_GE(gained, 4) << "at most half a second a block";
    EXPECT_LE(gained, 8) << "at least a quarter of a second a block";
  }
  EXPECT_GT(ball->transform()->localScale().x, 0.f) << "the ball rolled";
}

INSTANTIATE_TEST_SUITE_P(SnowRetest, SnowLevelTest, ::testing::Values(0, 3),
                         [](const auto& info) { return "SnowRetest" + std::to_string(info.param); });

TEST_F(SnowLevelTest, OutsideTheSnowRaceEveryBallIsOff) {
  OpenLevel(0);
  ASSERT_EQ(SaveSystem::SnowRace(), 0);
  engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
  ASSERT_NE(root, nullptr);
  ASSERT_GT(root->childCount(), 1);
  for (int i = 0; i < root->childCount(); ++i) {
    SnowBall* ball = Ball(root->GetChild(i)->gameObject());
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->gameObject()->activeSelf()) << root->GetChild(i)->gameObject()->name();
  }
}

}  // namespace
