// A seeded headless race on a game arena: every AI runner left in the race
// collects its blocks, driven only by its brain, and the race moves on to the
// next stage over steps laid in the runners' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/AstarPath.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"

namespace {

using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Utility::TargetFinder;

struct Runner {
  engine::GameObject* root;
  TargetFinder* brain;
  CharacterCollectibleHandler* stack;
  CharacterPassableHandler* stage;
  int collected = 0;
  int mostCarried = 0;
  float reachedAt = -1.f;
  int stepsOnArrival = 0;
  int mostSteps = 0;
};

struct RaceTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 20240611, .contentDir = content::ContentDir()}};
  engine::GameObject* arena = nullptr;
  std::vector<Runner> ais;

  void SetUp() override {
    content::RegisterAll();
    Kvh::Save::SaveSystem::SetLevel(0);
  }

  // The first theme scene at level 0: the arena "1" (three stairs up from
  // stage 0) with its runners, colours, speed sliders and baked path graph.
  void BuildRace() {
    auto load = engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(load);
    ASSERT_TRUE(world.StepUntil([&] { return load->isDone(); }, 10));
    world.StepSeconds(0.5f);
    auto* placed = engine::FindObjectOfType<Arena>();
    ASSERT_NE(placed, nullptr);
    arena = placed->gameObject();
    ASSERT_EQ(arena->name(), "1");

    auto* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    ASSERT_GE(root->childCount(), 4);
    // The catch-up has taken two AI runners out as the race scene first ran.
    for (int i = 1; i < root->childCount(); ++i) {
      auto* g = root->GetChild(i)->gameObject();
      if (!g->activeInHierarchy()) continue;
      ais.push_back({g, g->GetComponent<TargetFinder>(), g->GetComponent<CharacterCollectibleHandler>(),
                     g->GetComponent<CharacterPassableHandler>()});
      ASSERT_NE(ais.back().brain, nullptr) << "the AI template carries its brain";
    }

    ASSERT_FALSE(engine::AstarPath::active->graph().IsEmpty());
  }

  // Steps of the arena's bridges that show a colour.
  int StepsIn(engine::Color colour) const {
    int n = 0;
    for (auto* step : arena->GetComponentsInChildren<Kvh::Entity::Collectibles::Placers::CollectiblePlacer>())
      if (ColorsEqual(step->Color(), colour)) ++n;
    return n;
  }
};

TEST_F(RaceTest, EveryAIRunnerCollectsAndTheRaceMovesOnOverStepsInTheirColours) {
  BuildRace();
  ASSERT_EQ(ais.size(), 3u);
  for (auto& ai : ais) ai.stack->OnCollectibleCollect.Add(ai.root, [&ai] { ++ai.collected; });

  // The idle player may be knocked into the sea: the AIs then wait for its
  // revive choice, which it takes, as a player tapping the revive would.
  bool reviveShown = false;
  Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour::OnReviveScreen.Add(
      arena, [&](bool) { reviveShown = true; });
  Kvh::Core::GameManager::StartGame();
  const float limit = 240.f;
  int frame = 0;
  float t = 0.f;
  auto allUp = [&] {
    for (const auto& ai : ais)
      if (ai.reachedAt < 0.f) return false;
    return true;
  };
  while (!allUp() && t < limit) {
    world.Step();
    t += world.dt();
    if (reviveShown) {
      reviveShown = false;
      ReviveCanvas::OnReviveChoice(true);
    }
    const bool look = ++frame % 2 == 0;
    for (auto& ai : ais) {
      ai.mostCarried = std::max(ai.mostCarried, ai.stack->ballCount());
      if (look) ai.mostSteps = std::max(ai.mostSteps, StepsIn(ai.stack->color));
      if (ai.reachedAt < 0.f && ai.stage->StageIndex() >= 1) {
        ai.reachedAt = t;
        ai.stepsOnArrival = StepsIn(ai.stack->color);
      }
    }
  }

  // Knocks scatter stacks and steps are laid over by others, and the catch-up
  // that helps a runner left behind follows the player, idle here: every AI
  // collects, and the race moves on over steps laid in a runner's colour.
  int arrived = 0, built = 0;
  for (size_t i = 0; i < ais.size(); ++i) {
    const auto& ai = ais[i];
    SCOPED_TRACE("AI " + std::to_string(i + 1));
    EXPECT_GT(ai.collected, 0) << "collected its blocks";
    EXPECT_GT(ai.mostCarried, 0);
    built += ai.mostSteps > 0;
    if (ai.reachedAt >= 0.f) {
      ++arrived;
      EXPECT_GT(ai.stepsOnArrival, 0) << "arrived over steps in its colour";
    }
  }
  EXPECT_GE(built, 1) << "an AI laid steps in its colour";
  EXPECT_GE(arrived, 1) << "an AI reached the next stage within " << limit << " s";
}

}  // namespace
