/*
 * Checks how an element spawner turns an arena's placement record into buttons, gates, an end
 * stage and runners. Each test writes or omits a record, sets the saved level and scene, and
 * creates a spawner whose object name selects the record. The results are read from three places:
 * the creation log for order and waking position, the scene's objects for parents and stages, and
 * the gate event for what was announced. The level and the default arena position are shared
 * state, so they must be set before the spawner is created.
 */
#include <string>
#include <vector>

#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/VectorMath.h"
#include "game/gameplay/world/ArenaSpawnerBase.h"

using Kvh::Entity::Environment::ArenaElementSpawner;
using Kvh::Save::SaveSystem;

namespace {

// Two buttons, two gates, the end stage, the player and three AI runners.
const char* kRecord = R"({
  "pushableButtons": [{"position": [1, 0, 5]}, {"position": [-1, 0, 6]}],
  "multipliers": [{"position": [0, 0, 10], "multipliersStages": 1},
                  {"position": [0, 0, 40], "rotation": [0, 90, 0], "multipliersStages": 2}],
  "endStage": {"position": [0, 8, 90], "scale": [2, 2, 2]},
  "characters": [{"position": [0, 0, -5]}, {"position": [2, 0, -5]}, {"position": [4, 0, -5]},
                 {"position": [-2, 0, -5], "rotation": [0, 180, 0]}]
})";

// Keeps one inner list for each time the gate event is raised, so raised.size() counts the raises
// and raised[0].size() the gates in the first.
struct ElementSpawnerTest : ArenaTest {
  std::vector<std::vector<engine::Ref<engine::GameObject>>> raised;
  engine::EventToken token;
  void SetUp() override {
    ArenaTest::SetUp();
    WriteResource("ArenaData/12.json", kRecord);
    token = ArenaElementSpawner::GateSpawned.Add([this](const std::vector<engine::Ref<engine::GameObject>>& g) {
      raised.push_back(g);
    });
  }
  // The event is static and its handler holds this fixture's pointer, so it must be removed before
  // the fixture is destroyed.
  void TearDown() override { ArenaElementSpawner::GateSpawned.Remove(token); }
};

}  // namespace

TEST_F(ElementSpawnerTest, PlacesEveryElementInOrderWithThePlayerLastAndFirstAmongTheRunners) {
  // Set before the spawner exists, as the offset is the arena's position less this one: (3, 0,
  // 120) - (0, 0, 20) = (3, 0, 100). The first button then wakes at (4, 0, 105).
  Kvh::Entity::Environment::Spawners::ArenaSpawnerBase::defaultArenaPos = {0, 0, 20};
  auto* spawner = ElementSpawner("12(Clone)", {3, 0, 120});

  EXPECT_EQ(LoggedNames(), (std::vector<std::string>{"Button", "Button", "Gate", "Gate", "EndStage", "AI", "AI",
                                                     "AI", "Player"}));
  // Every position is moved by how far the arena was moved, before the
  // element wakes.
  const glm::vec3 offset{3, 0, 100};
  EXPECT_EQ(spawner->aditionalPos, offset);
  EXPECT_EQ(CreationLog::entries[0].position, glm::vec3(1, 0, 5) + offset);
  EXPECT_EQ(CreationLog::entries[4].position, glm::vec3(0, 8, 90) + offset);
  // The last object created is the first character of the record, the player. It is nevertheless
  // child 0 of the runners' root, with the AIs behind it in record order.
  EXPECT_EQ(CreationLog::entries[8].position, glm::vec3(0, 0, -5) + offset);

  engine::Transform* root = spawner->GetComponentInChildren<Kvh::Controllers::Playables::AIHackHandler>()->transform();
  ASSERT_EQ(root->childCount(), 4);
  EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "Player");
  EXPECT_EQ(root->GetChild(3)->position(), glm::vec3(-2, 0, -5) + offset);
  // The angle goes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(engine::EulerAngles(root->GetChild(3)->rotation()).y, 180.f, 1e-3f);

  // Buttons, gates and the end stage stand at the scene root.
  auto* endStage = engine::GameObject::Find("EndStage");
  ASSERT_NE(endStage, nullptr);
  EXPECT_EQ(endStage->transform()->parent(), nullptr);
  EXPECT_EQ(endStage->transform()->localScale(), glm::vec3(2, 2, 2));

  ASSERT_EQ(spawner->gates.size(), 2u);
  EXPECT_EQ(spawner->gates[0]->GetComponent<Gate>()->gateStage, 1);
  EXPECT_EQ(spawner->gates[1]->GetComponent<Gate>()->gateStage, 2);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].size(), 2u);
}

// A fifth level is one where level + 1 divides by 5, so 4, 9 and 14 count but 5 and 0 don't. Level
// 4 loses its gates under SnowRolling 0 and 2 and keeps them under 1 and 3.
TEST_F(ElementSpawnerTest, GatesAreLeftOutOnEveryFifthLevelUnlessSnowRollingIsOneOrThree) {
  struct Case {
    int level;
    int rolling;
    bool gates;
  };
  const Case cases[] = {{4, 0, false}, {4, 1, true}, {4, 2, false}, {4, 3, true},
                        {9, 0, false}, {5, 0, true}, {0, 0, true},  {14, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", SnowRolling " + std::to_string(c.rolling));
    raised.clear();
    SaveSystem::SetLevel(c.level);
    SaveSystem::SetSnowRolling(c.rolling);
    auto* spawner = ElementSpawner("12");
    EXPECT_EQ(spawner->gates.size(), c.gates ? 2u : 0u);
    // Raised after the gates either way.
    ASSERT_EQ(raised.size(), 1u);
    // Listeners get an empty list when the gates are left out, so they can't take the event as
    // proof that gates exist.
    EXPECT_EQ(raised[0].size(), c.gates ? 2u : 0u);
    engine::DestroyImmediate(spawner->gameObject());
  }
}

TEST_F(ElementSpawnerTest, BossArenaSceneGetsButtonsAndGatesButNoEndStageOrRunners) {
  // The spawner is created inside the scene's builder, so that it runs with the boss arena as its
  // scene.
  engine::SceneManager::RegisterScene(10, "BossArena", [](engine::Scene) { ElementSpawner("12"); });
  Open(10);
  EXPECT_EQ(LoggedNames(), (std::vector<std::string>{"Button", "Button", "Gate", "Gate"}));
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(ElementSpawnerTest, MissingRecordIsLoggedAndPlacesNothing) {
  ElementSpawner("99");
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no placement record at 'ArenaData/99'"));
  EXPECT_TRUE(CreationLog::entries.empty());
  // Without a record the event isn't raised at all, unlike on a level whose gates are left out.
  EXPECT_TRUE(raised.empty());
}

// The cut is made at the bracket and nothing is trimmed: "12 (1)" keeps its space, so it doesn't
// name the same record as "12".
TEST_F(ElementSpawnerTest, DataNameIsTheObjectNameUpToItsFirstParenthesis) {
  const std::pair<const char*, const char*> cases[] = {
      {"12", "12"}, {"12(Clone)", "12"}, {"12 (1)", "12 "}, {"(x)", ""}, {"7(a)(b)", "7"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(ArenaElementSpawner::DataName(name), expected) << name;
}
