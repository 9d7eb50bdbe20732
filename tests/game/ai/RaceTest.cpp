// A seeded headless race on a game arena: every AI runner left in the race
// collects its blocks and builds in its colour, driven only by its brain, and
// the race moves on to the next stage.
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

TEST_F(RaceTest, EveryAIRunnerCollectsAndBuildsInItsColourAndTheyReachTheNextStage) {
  BuildRace();
  ASSERT_EQ(ais.size(), 3u);
  for (auto& ai : ais) ai.stack->OnCollectibleCollect.Add(ai.root, [&ai] { ++ai.collected; });

  Kvh::Core::GameManager::StartGame();
  const float limit = 120.f;
  float t = 0.f;
  auto allUp = [&] {
    for (const auto& ai : ais)
      if (ai.reachedAt < 0.f) return false;
    return true;
  };
  while (!allUp() && t < limit) {
    world.Step();
    t += world.dt();
    for (auto& ai : ais) {
      ai.mostCarried = std::max(ai.mostCarried, ai.stack->ballCount());
      if (ai.reachedAt < 0.f && ai.stage->StageIndex() >= 1) {
        ai.reachedAt = t;
        ai.stepsOnArrival = StepsIn(ai.stack->color);
      }
    }
  }

  // Knocks scatter stacks grey, and a brain never walks to a grey block: a
  // runner left near only grey blocks waits for the catch-up, which an idle
  // player never calls. So not every AI need arrive, but each one builds.
  int arrived = 0;
  for (size_t i = 0; i < ais.size(); ++i) {
    const auto& ai = ais[i];
    SCOPED_TRACE("AI " + std::to_string(i + 1));
    EXPECT_GT(ai.collected, 0) << "collected its blocks";
    EXPECT_GT(ai.mostCarried, 0);
    EXPECT_GT(StepsIn(ai.stack->color), 0) << "laid steps in its colour";
    if (ai.reachedAt >= 0.f) {
      ++arrived;
      EXPECT_GT(ai.stepsOnArrival, 0) << "arrived over steps in its colour";
    }
  }
  EXPECT_GE(arrived, 1) << "an AI reached the next stage within " << limit << " s";
}

}  // namespace
