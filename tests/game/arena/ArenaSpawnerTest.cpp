/*
 * Checks how an arena spawner picks an arena name from the saved level and the snow preferences,
 * places that arena's template and then gets a path graph for it. The first tests call ChooseArena
 * on an inactive spawner, so nothing is placed; later ones wake the spawner or open a whole scene.
 * Level, target level, event mode and snow switches are static or saved state, so they must be set
 * before the choice is made. The graph tests tell a cached graph from a live scan by how much
 * floor it covers.
 */
#include <string>
#include <vector>

#include "tests/game/arena/ArenaFixture.h"

#include "content/Layers.h"
#include "engine/nav/AstarPath.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/gameplay/world/ArenaSpawner.h"

using engine::PlayerPrefs;
using Kvh::Core::GameManager;
using Kvh::Entity::Environment::Spawners::ArenaSpawner;
using Kvh::Entity::Environment::Spawners::ArenaSpawnerBase;
using Kvh::Save::SaveSystem;

namespace {

struct ArenaSpawnerTest : ArenaTest {
  // A spawner that has not woken yet, with ten normal arenas "0".."9", two
  // event arenas and three snow arenas.
  ArenaSpawner* Dormant() {
    auto* go = engine::GameObject::Create("ArenaSpawner");
    // Deactivated before the component is added, so that the spawner can't wake while its lists
    // are still empty. A test that wants it awake calls SetActive(true) once the lists and the
    // saved state are ready.
    go->SetActive(false);
    auto* s = go->AddComponent<ArenaSpawner>();
    for (int i = 0; i < 10; ++i) s->_3StageArenasABNewOrder.push_back(std::to_string(i));
    s->inGameEventArenaOrder = {"E0", "E1"};
    s->snowStages = {"S0", "S1", "S2"};
    return s;
  }
  // Builds a new spawner for each call, so only saved and static state carries over from one
  // choice to the next. The 10 is the length of the normal list.
  std::string Choose() {
    auto* s = Dormant();
    return s->ChooseArena(s->_3StageArenasABNewOrder, 10);
  }
};

}  // namespace

// A normal arena is entry level mod count, so 12 mod 10 gives "2". A target level replaces the
// saved level in that sum, but not in the snow decision: saved level 4 is a fifth level (4 + 1
// divides by 5) even with target 7.
TEST_F(ArenaSpawnerTest, LevelPicksItsArenaAndTheSnowRaceSwitchFollowsTheSavedLevel) {
  struct Case {
    const char* what;
    int saved;
    std::optional<int> target;
    int rolling;
    std::vector<std::pair<std::string, int>> prefs;
    std::string arena;
    int snowRace;
  };
  // Snow arenas are picked by "snowPrgress" (4 mod 3 = entry 1).
  const Case cases[] = {
      {"level 12 with 10 arenas", 12, std::nullopt, 0, {}, "2", 0},
      {"target level 7", 12, 7, 0, {}, "7", 0},
      {"fifth level by the saved level, whatever the target", 4, 7, 0, {}, "S1", 1},
      {"fifth level already raced on snow", 4, std::nullopt, 0, {{"SnowABSnow4", 1}}, "4", 0},
      {"fifth level with SnowRolling 3", 4, std::nullopt, 3, {}, "4", 0},
      {"fifth level with SnowRolling 2", 9, std::nullopt, 2, {}, "S1", 1},
      {"restart forces the snow race", 12, std::nullopt, 0, {{"SnowRestart", 1}}, "S1", 1},
      {"restart with SnowRolling 3", 12, std::nullopt, 3, {{"SnowRestart", 1}}, "2", 0},
      {"snow theme switched on under SnowRolling 3", 12, std::nullopt, 3, {{"SnowThemeActive", 1}}, "S1", 1},
      {"snow theme switch ignored without SnowRolling 3", 12, std::nullopt, 0, {{"SnowThemeActive", 1}}, "2", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The wipe comes before the row's own settings so that it can't remove them, and so that a
    // flag from one row, such as "SnowABSnow4", doesn't change the next.
    PlayerPrefs::DeleteAll();
    SaveSystem::SetIsDebug(true);
    SaveSystem::SetLevel(c.saved);
    SaveSystem::SetSnowRolling(c.rolling);
    SaveSystem::SetSnowProgress(4);
    GameManager::TargetLevelIndex = c.target;
    for (const auto& [key, value] : c.prefs) PlayerPrefs::SetInt(key, value);
    EXPECT_EQ(Choose(), c.arena);
    // Read after Choose(), because ChooseArena is what sets the switch. In the table it is 1
    // exactly where a snow arena is expected.
    EXPECT_EQ(SaveSystem::SnowRace(), c.snowRace);
  }
}

TEST_F(ArenaSpawnerTest, SnowRaceSideEffectsOnThePreferences) {
  // Rolling snow themes advance one per snow race.
  SaveSystem::SetLevel(9);
  SaveSystem::SetSnowRolling(1);
  PlayerPrefs::SetInt("RollingProgress", 14);
  EXPECT_EQ(Choose(), "S0");
  EXPECT_EQ(PlayerPrefs::GetInt("SnowTheme"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("SnowThemeProgress"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("RollingProgress"), 15);
  EXPECT_EQ(SaveSystem::SnowRace(), 1);

  // A restart is used up by the snow race it forces, but kept under SnowRolling 3.
  SaveSystem::SetLevel(12);
  // Level 12 is not a fifth level, so only this flag can force the snow race. SnowRolling is still
  // 1 from the step above.
  PlayerPrefs::SetInt("SnowRestart", 1);
  Choose();
  // The default of -1 tells a flag that was written back to 0 from a key that is merely absent.
  EXPECT_EQ(PlayerPrefs::GetInt("SnowRestart", -1), 0);
  SaveSystem::SetSnowRolling(3);
  PlayerPrefs::SetInt("SnowRestart", 1);
  Choose();
  EXPECT_EQ(PlayerPrefs::GetInt("SnowRestart"), 1);

  // SnowRolling is still 3 here, the mode in which this switch forces a snow race; that race then
  // sets the switch back to 0.
  PlayerPrefs::SetInt("SnowThemeActive", 1);
  Choose();
  EXPECT_EQ(PlayerPrefs::GetInt("SnowThemeActive", -1), 0);
}

TEST_F(ArenaSpawnerTest, InGameEventDrawsFromTheEventListAndActiveStageFollowsIt) {
  GameManager::SetIsInGameEvent(true);
  SaveSystem::SetLevel(12);
  // The event arena is not tied to the level, so the test draws repeatedly and checks only that
  // each name comes from the event list.
  for (int i = 0; i < 20; ++i) {
    auto* s = Dormant();
    const std::string name = s->ChooseArena(s->inGameEventArenaOrder, 2);
    EXPECT_TRUE(name == "E0" || name == "E1") << name;
  }
  auto* s = Dormant();
  s->gameObject()->SetActive(true);  // wakes: the event list becomes the active one
  EXPECT_EQ(ArenaSpawner::activeStage, s->inGameEventArenaOrder);
  EXPECT_EQ(ArenaSpawner::GetIndexOfArena("E1"), 1);
  // "3" is in the normal list, but the lookup searches the active list, which now holds only "E0"
  // and "E1".
  EXPECT_EQ(ArenaSpawner::GetIndexOfArena("3"), -1);
  // Event mode is static and would outlast this test's objects. The checks above are EXPECTs,
  // which don't return early, so this line is reached even when one fails.
  GameManager::SetIsInGameEvent(false);
}

// With a count of zero, level mod count has no value, so the spawner has to notice the empty list
// before it chooses.
TEST_F(ArenaSpawnerTest, EmptyListIsLoggedAndPlacesNothing) {
  auto* s = Dormant();
  s->_3StageArenasABNewOrder.clear();
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "the arena list is empty"));
  EXPECT_EQ(engine::FindObjectOfType<Arena>(), nullptr);
}

namespace {

// Arena "7" authored at z = 50, to be placed at (10, 0, 0); its only child
// records where it stood when it woke.
void RegisterArenaSeven() {
  engine::Template::Register("ArenaVariants/Main/7", [](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("7", parent);
    root->transform()->SetPosition({0, 0, 50});
    root->AddComponent<Arena>()->spawnPosition = {10, 0, 0};
    // The probe has no offset of its own, so the position it logs is that of the arena root at the
    // moment of waking.
    engine::GameObject::Create("Probe", root->transform())->AddComponent<CreationLog>();
    return root;
  });
}

}  // namespace

TEST_F(ArenaSpawnerTest, SpawnArenaPlacesTheTemplateAtItsSpawnPositionBeforeItWakes) {
  RegisterArenaSeven();
  SaveSystem::SetLevel(7);
  auto* s = Dormant();
  s->gameObject()->SetActive(true);
  EXPECT_EQ(s->stageName, "7");
  // The authored position is kept even though the arena is moved; element placement later
  // subtracts it to find how far the arena went.
  EXPECT_EQ(ArenaSpawnerBase::defaultArenaPos, glm::vec3(0, 0, 50));
  auto* arena = engine::FindObjectOfType<Arena>();
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->transform()->position(), glm::vec3(10, 0, 0));
  EXPECT_EQ(arena->transform()->parent(), nullptr);
  // One entry means the probe woke once. Had the arena woken before the move, the entry would read
  // (0, 0, 50).
  ASSERT_EQ(CreationLog::entries.size(), 1u);
  EXPECT_EQ(CreationLog::entries[0].position, glm::vec3(10, 0, 0));
  // Nothing of the dormant build is left behind.
  EXPECT_EQ(engine::GameObject::Find("ArenaTemplate"), nullptr);
}

TEST_F(ArenaSpawnerTest, MissingTemplateIsLogged) {
  SaveSystem::SetLevel(3);
  Dormant()->gameObject()->SetActive(true);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no arena template at 'ArenaVariants/Main/3'"));
}

// The name is parsed as a whole integer and printed again, which is why "007" leads to the file
// for 7. Spaces, trailing letters or an empty name give an empty path.
TEST_F(ArenaSpawnerTest, GraphCachePathNeedsAnIntegerName) {
  EXPECT_EQ(ArenaSpawnerBase::GraphCachePath("7"), "GraphCaches/7.bytes");
  EXPECT_EQ(ArenaSpawnerBase::GraphCachePath("007"), "GraphCaches/7.bytes");
  EXPECT_EQ(ArenaSpawnerBase::GraphCachePath("-3"), "GraphCaches/-3.bytes");
  for (const char* bad : {"", "7a", "seven", " 7", "7 "}) EXPECT_EQ(ArenaSpawnerBase::GraphCachePath(bad), "") << bad;
}

namespace {

// A scene with a 10 x 10 ground floor, the path graph and an arena spawner
// whose only arena is "7". The graph cache, when written, holds a 60 x 60
// floor, so a point at (25, 0, 25) is on the graph only when the cache was
// loaded.
struct GraphLoadTest : ArenaSpawnerTest {
  // The small floor reaches 5 from the origin and the cached one 30, so 25 lies on the second
  // only.
  static constexpr glm::vec3 kFarPoint{25, 0, 25};

  void SetUp() override {
    ArenaSpawnerTest::SetUp();
    engine::LayerMask::Define(content::kGroundLayer, "Ground");
    RegisterArenaSeven();
    // Both scenes have the same content, so a difference in behaviour can only come from the scene
    // index; 10 is the boss arena's.
    for (int index : {1, 10})
      engine::SceneManager::RegisterScene(index, "GraphScene" + std::to_string(index), [](engine::Scene) {
        auto* floor = engine::GameObject::Create("Floor");
        floor->layer = content::kGroundLayer;
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, the height of the points
        // tested.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
        auto* astar = engine::GameObject::Create("AStar")->AddComponent<engine::AstarPath>();
        astar->walkableMask = engine::LayerMask::Bit(content::kGroundLayer);
        auto* go = engine::GameObject::Create("ArenaSpawner");
        auto* s = go->AddComponent<ArenaSpawner>();
        // Filled after AddComponent on an active object, so this relies on the spawner not reading
        // its list until later.
        s->_3StageArenasABNewOrder = {"7"};
      });
  }
  void WriteBigGraphCache(const std::string& name) {
    engine::NavGeometry geometry;
    engine::GameObject* g = engine::GameObject::Create("Big");
    auto* box = g->AddComponent<engine::BoxCollider>();
    g->transform()->SetPosition({0, -0.5f, 0});
    box->SetSize({60, 1, 60});
    box->AppendWorldTriangles(geometry.walkable);
    // The box is needed only for its world triangles. It is removed at once, so that it can't
    // count as floor in a later live scan.
    engine::DestroyImmediate(g);
    engine::NavGraph graph;
    ASSERT_TRUE(graph.Build(geometry));
    const auto bytes = graph.Serialize();
    WriteResource("GraphCaches/" + name + ".bytes", std::string(bytes.begin(), bytes.end()));
  }
  static const engine::NavGraph& Graph() { return engine::AstarPath::active->graph(); }
  // GetNearest snaps to the closest point of the graph, however far away. On the 10 x 10 floor the
  // far point snaps to about (5, 0, 5), some 28 away, so the 0.5 limit is what rejects it.
  static bool OnGraph(glm::vec3 p) {
    glm::vec3 out;
    return !Graph().IsEmpty() && Graph().GetNearest(p, out) && glm::distance(out, p) < 0.5f;
  }
};

}  // namespace

TEST_F(GraphLoadTest, CachedGraphIsLoadedFiveFramesAfterTheArena) {
  WriteBigGraphCache("7");
  Open(1);
  // Three frames are short of the five-frame delay and the four more below go past it, so the
  // graph must be empty first and loaded after.
  world.Step(3);
  EXPECT_TRUE(Graph().IsEmpty());
  world.Step(4);
  EXPECT_TRUE(OnGraph(kFarPoint));
  EXPECT_FALSE(engine::Log::Contains("scanning"));
}

TEST_F(GraphLoadTest, BossArenaSceneScansItsGraphLive) {
  // The cache is written although it must be ignored; if it were loaded, the far point would be on
  // the graph.
  WriteBigGraphCache("7");
  Open(10);
  world.Step(8);
  EXPECT_FALSE(Graph().IsEmpty());
  EXPECT_TRUE(OnGraph({0, 0, 0}));
  EXPECT_FALSE(OnGraph(kFarPoint));
}

TEST_F(GraphLoadTest, MissingOrDamagedCacheIsLoggedAndScannedLive) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file
    const char* logged;
  };
  // The missing case has to run first, because the file written for the damaged one stays in
  // place.
  const Case cases[] = {{"missing", "", "graph cache 'GraphCaches/7.bytes' is missing"},
                        {"damaged", "FNAV but not really a graph", "graph cache 'GraphCaches/7.bytes' is unreadable"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    if (!c.bytes.empty()) WriteResource("GraphCaches/7.bytes", c.bytes);
    Open(1);
    world.Step(8);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.logged));
    EXPECT_TRUE(OnGraph({0, 0, 0}));
    EXPECT_FALSE(OnGraph(kFarPoint));
  }
}
