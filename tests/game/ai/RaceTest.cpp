// A seeded headless race on a game arena: every AI runner left in the race
// collects its blocks, builds a bridge in its colour and reaches the next
// stage, driven only by its brain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/scenes/LevelScenes.h"
#include "content/templates/Blocks.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/nav/AstarPath.h"
#include "engine/testing/World.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/AIPathMovement.h"
#include "game/gameplay/characters/AiSliderSpeed.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/ArenaElementSpawner.h"
#include "game/gameplay/world/ArenaSpawnerBase.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"
#include "game/gameplay/world/PassableBridge.h"

namespace {

using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Utility::TargetFinder;

constexpr const char* kRaceAI = "Tests/RaceAI";

// The AI runner of the game, completed with the stage passing and path
// movement the runner needs while its template does not carry them yet.
engine::GameObject* BuildRaceAI(engine::Transform* parent) {
  auto* g = engine::Instantiate(engine::Template::Find(content::templates::kAIRunner), parent);
  if (!g) return nullptr;
  if (!g->GetComponent<CharacterPassableHandler>()) g->AddComponent<Kvh::Entity::Passables::AIPassableHandler>();
  if (!g->GetComponent<Kvh::Actions::Movement::PathMovementBase>()) {
    auto* path = g->AddComponent<Kvh::Actions::Movement::AIPathMovement>();
    path->maxSpeed = 20.f;
    path->minSpeed = 1.f;
  }
  return g;
}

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
    engine::Template::Register(kRaceAI, BuildRaceAI);
    Kvh::Save::SaveSystem::SetLevel(0);
  }

  // The level scene's parts, the arena "1" (three stairs up from stage 0)
  // with its runners, their colours and the path graph.
  void BuildRace() {
    // The AI speed slider is looked up when the runners are created.
    auto* speed = engine::GameObject::Create("AiSpeed");
    auto* slider = speed->AddComponent<engine::Slider>();
    slider->SetMaxValue(1.f);
    speed->AddComponent<Kvh::Actions::Movement::AiSliderSpeed>()->slider = slider;
    content::scenes::AddPathGraph();
    engine::GameObject::Create("CollectibleSpawner")
        ->AddComponent<Kvh::Entity::Collectibles::MainCollectibleSpawner>()
        ->collectibleTemplate = engine::Template(content::templates::kMainCollectible);

    // Its runners are made from the race AI template: the arena's parts wake
    // only when the build scope ends.
    engine::BuildScope([&] {
      arena = engine::Instantiate(engine::Template::Find(std::string(content::arenas::kArenaTemplateFolder) + "1"));
      ASSERT_NE(arena, nullptr);
      Kvh::Entity::Environment::Spawners::ArenaSpawnerBase::defaultArenaPos = arena->transform()->position();
      auto* elements = arena->GetComponentInChildren<Kvh::Entity::Environment::ArenaElementSpawner>(true);
      ASSERT_NE(elements, nullptr);
      elements->aiTemplate = engine::Template(kRaceAI);
    });
    ASSERT_NE(arena, nullptr);

    auto* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    ASSERT_GE(root->childCount(), 4);
    // The catch-up takes two AI runners out when the race scene first runs.
    root->GetChild(root->childCount() - 1)->gameObject()->SetActive(false);
    root->GetChild(root->childCount() - 2)->gameObject()->SetActive(false);
    for (int i = 1; i < root->childCount(); ++i) {
      auto* g = root->GetChild(i)->gameObject();
      if (!g->activeInHierarchy()) continue;
      ais.push_back({g, g->GetComponent<TargetFinder>(), g->GetComponent<CharacterCollectibleHandler>(),
                     g->GetComponent<CharacterPassableHandler>()});
      ASSERT_NE(ais.back().brain, nullptr) << "the AI template carries its brain";
    }

    engine::GameObject::Create("ColorHolder")->AddComponent<Kvh::DataHolders::ColorHolder>();
    world.Step();
    ASSERT_TRUE(engine::AstarPath::active->Scan());
    world.StepSeconds(0.5f);
  }

  // Steps of the arena's bridges that show a colour.
  int StepsIn(engine::Color colour) const {
    int n = 0;
    for (auto* step : arena->GetComponentsInChildren<Kvh::Entity::Collectibles::Placers::CollectiblePlacer>())
      if (ColorsEqual(step->Color(), colour)) ++n;
    return n;
  }
};

TEST_F(RaceTest, EveryAIRunnerCollectsBuildsABridgeAndReachesTheNextStage) {
  BuildRace();
  ASSERT_EQ(ais.size(), 3u);
  for (auto& ai : ais) ai.stack->OnCollectibleCollect.Add(ai.root, [&ai] { ++ai.collected; });

  Kvh::Core::GameManager::Playable();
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

  for (size_t i = 0; i < ais.size(); ++i) {
    const auto& ai = ais[i];
    SCOPED_TRACE("AI " + std::to_string(i + 1));
    EXPECT_GT(ai.collected, 0) << "collected its blocks";
    EXPECT_GT(ai.mostCarried, 0);
    EXPECT_GE(ai.reachedAt, 0.f) << "reached the next stage within " << limit << " s";
    EXPECT_GT(ai.stepsOnArrival, 0) << "arrived over steps in its colour";
    EXPECT_TRUE(ai.root->activeInHierarchy()) << "not eliminated";
  }
}

}  // namespace
