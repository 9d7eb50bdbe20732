/*
 * Builds small arenas and scenes in code and checks how the arena looks up its areas, reports its
 * steps, picks decorations by theme and picks water by scene. The list of areas is static, so the
 * tests reach areas by index through Arena::_holders. Behaviour that depends on the scene is
 * tested by registering a scene whose builder creates the objects, then loading it and stepping
 * until the load is done. Saved values, preferences and the target level steer the theme and water
 * choices, so they are set before the component concerned is created.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/arena/ArenaFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/GenericObstacle.h"
#include "game/gameplay/world/GridCollectibleSpawnArea.h"
#include "game/gameplay/world/PassableHolder.h"
#include "game/gameplay/world/SkyboxMaterial.h"
#include "game/gameplay/world/ThemeHandler.h"
#include "game/gameplay/world/WaterSelector.h"
#include "platform/Journal.h"

using Kvh::Entity::Environment::GridCollectibleSpawnArea;
using Kvh::Entity::Environment::ICollectiblePositionHolder;
using Kvh::Entity::Environment::ThemeHandler;
using Kvh::Save::SaveSystem;

namespace {

// Adds nothing to the placer; the two that BuildArena makes are what the reported step count of
// 2.0 stands on.
struct Step : Kvh::Entity::Collectibles::Placers::CollectiblePlacer {};

// An arena "5" with `areas` stage areas, two steps, and one generic obstacle.
engine::GameObject* BuildArena(int areas) {
  engine::GameObject* root = nullptr;
  engine::BuildScope([&] {
    root = engine::GameObject::Create("5");
    root->AddComponent<Arena>();
    auto* stages = engine::GameObject::Create("Stages", root->transform());
    for (int i = 0; i < areas; ++i) {
      auto* area = engine::GameObject::Create("Area" + std::to_string(i), stages->transform());
      area->AddComponent<GridCollectibleSpawnArea>();
      // Area 1 goes without a holder, so a lookup can also meet an area that exists but has
      // nothing to return.
      if (i != 1) area->AddComponent<Kvh::Entity::Passables::PassableHolder>();
    }
    auto* bridge = engine::GameObject::Create("Bridge", root->transform());
    engine::GameObject::Create("Step0", bridge->transform())->AddComponent<Step>();
    engine::GameObject::Create("Step1", bridge->transform())->AddComponent<Step>();
    engine::GameObject::Create("Rocks", root->transform())->AddComponent<GenericObstacle>();
  });
  return root;
}

// at() throws on an index past the built areas instead of reading beyond the list. The plain
// pointer it leads to does not keep the area alive.
ICollectiblePositionHolder* Area(int i) { return Arena::_holders.at(static_cast<size_t>(i)).get(); }

}  // namespace

TEST_F(ArenaTest, GetNextCountsAreasInHierarchyOrder) {
  BuildArena(3);
  ASSERT_EQ(Arena::_holders.size(), 3u);
  struct Case {
    int from;
    int amount;
    int expected;  // -1: nothing
  };
  // The start index plus the amount must stay within 0..2. Three cases give nothing, but 2 + 1
  // starts on the last area and is silent, so only 1 + 2 and 0 + 3 add to the count of two
  // messages.
  const Case cases[] = {{0, 1, 1}, {0, 2, 2}, {1, 1, 2}, {2, 1, -1}, {1, 2, -1}, {0, 3, -1}};
  for (const auto& c : cases) {
    auto* next = Arena::GetNext(Area(c.from), c.amount);
    EXPECT_EQ(next, c.expected < 0 ? nullptr : Area(c.expected)) << c.from << " + " << c.amount;
  }
  // Only a target past the last area is a content error; the last area itself just has no next.
  EXPECT_EQ(engine::Log::Count("beyond the last area"), 2);
  EXPECT_EQ(Arena::GetNext(nullptr, 1), nullptr);
}

TEST_F(ArenaTest, PassableHolderOfAStageIsOnItsArea) {
  BuildArena(3);
  using Kvh::Entity::Passables::PassableHolder;
  // The cast crosses from the position holder interface to the component side of the same object,
  // which is where GetComponent lives.
  EXPECT_EQ(Arena::GetPassableHolderFromIndex(0),
            dynamic_cast<engine::Component*>(Area(0))->GetComponent<PassableHolder>());
  EXPECT_NE(Arena::GetPassableHolderFromIndex(2), nullptr);
  EXPECT_EQ(Arena::GetPassableHolderFromIndex(1), nullptr);  // this area has none
  // Three areas make 0..2 the valid indices, so 3 and -1 probe just past either end.
  EXPECT_EQ(Arena::GetPassableHolderFromIndex(3), nullptr);
  EXPECT_EQ(Arena::GetPassableHolderFromIndex(-1), nullptr);
}

TEST_F(ArenaTest, GetNextNeedsTwoAreas) {
  BuildArena(1);
  ASSERT_EQ(Arena::_holders.size(), 1u);
  // 0 + 0 is a valid index, so the null answer does not come from running past the end.
  EXPECT_EQ(Arena::GetNext(Area(0), 0), nullptr);
}

TEST_F(ArenaTest, ReportsItsStepsAndDropsObstaclesOutsideTheBonusScene) {
  for (const char* scene : {"Theme1", "BonusScene"}) {
    SCOPED_TRACE(scene);
    // The std::string operand makes this compare text; two const char* would compare addresses.
    engine::SceneManager::RegisterScene(scene == std::string("BonusScene") ? 13 : 1, scene,
                                        [](engine::Scene) { BuildArena(3); });
    // Cleared in each round, or the second scene could pass on the event that the first one left
    // behind.
    platform::Journal::Clear();
    auto op = engine::SceneManager::LoadSceneAsync(scene);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.Step();
    EXPECT_NE(platform::Journal::Find("game-analytics", "design",
                                      {{"eventId", "StepCountOnLevel:Level0"}, {"value", 2.0}}),
              nullptr);
    // Holds in both directions: the obstacle must survive in BonusScene and must be gone in
    // Theme1.
    EXPECT_EQ(engine::GameObject::Find("Rocks") != nullptr, scene == std::string("BonusScene"));
  }
}

TEST_F(ArenaTest, AreasReadEmptyOnceTheArenaIsGone) {
  auto* root = BuildArena(3);
  // No step follows, so the static list has to be emptied during the destruction itself.
  engine::DestroyImmediate(root);
  EXPECT_TRUE(Arena::_holders.empty());
  EXPECT_EQ(Arena::GetNext(nullptr, 1), nullptr);
}

TEST(ThemeMapping, ThemesZeroToFiveStaySixAndSevenAreOneEightIsFive) {
  // 9 and -1 lie just outside the mapped themes and give no folder; they are not clamped to the
  // nearest one.
  const std::pair<int, std::optional<int>> cases[] = {{0, 0}, {3, 3}, {5, 5}, {6, 1}, {7, 1},
                                                      {8, 5}, {9, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [theme, folder] : cases) EXPECT_EQ(ThemeHandler::MapTheme(theme), folder) << theme;
}

namespace {

// Only folders 1 and 4 get a decoration, which leaves the other themes bare. Each decoration
// places itself at (3, 3, 3), so a test can see whether the handler moves it to its own origin.
// The lambdas outlive the loop, but the folder pointers they copy refer to string literals, which
// stay valid.
struct DecorationTest : ArenaTest {
  void SetUp() override {
    ArenaTest::SetUp();
    for (const char* folder : {"1", "4"})
      engine::Template::Register(std::string("StageThemes/5/") + folder, [folder](engine::Transform* parent) {
        auto* g = engine::GameObject::Create(std::string("Decoration") + folder, parent);
        g->transform()->SetLocalPosition({3, 3, 3});
        return g;
      });
  }
  // The handler in an arena root named "5(Clone)", moved away from the origin.
  static engine::Transform* Handler() {
    engine::Transform* handler = nullptr;
    engine::BuildScope([&] {
      // The templates are registered under "5", so the handler finds them only if it disregards
      // the "(Clone)" suffix.
      auto* root = engine::GameObject::Create("5(Clone)");
      root->transform()->SetPosition({0, 0, 40});
      auto* go = engine::GameObject::Create("Theme", root->transform());
      go->AddComponent<ThemeHandler>();
      handler = go->transform();
    });
    return handler;
  }
};

}  // namespace

TEST_F(DecorationTest, TargetLevelThemeSevenLoadsDecorationFolderOne) {
  // The levels here fit three to a theme: 21 / 3 = 7, which maps to folder 1. Had the saved level
  // been used, 12 / 3 = 4 would have given Decoration4.
  Kvh::Core::GameManager::TargetLevelIndex = 21;  // theme 7
  SaveSystem::SetLevel(12);                       // theme 4, not used
  auto* handler = Handler();
  world.Step();
  ASSERT_EQ(handler->childCount(), 1);
  EXPECT_EQ(handler->GetChild(0)->gameObject()->name(), "Decoration1");
  EXPECT_EQ(handler->GetChild(0)->localPosition(), glm::vec3(0.f));
  EXPECT_EQ(handler->GetChild(0)->position(), glm::vec3(0, 0, 40));
}

TEST_F(DecorationTest, SavedLevelThemeWithoutDecorationIsLeftBareAndANegativeThemeIsAnError) {
  SaveSystem::SetLevel(12);  // theme 4
  auto* themed = Handler();
  EXPECT_EQ(themed->childCount(), 0);  // decorations come when it first runs
  world.Step();
  ASSERT_EQ(themed->childCount(), 1);
  EXPECT_EQ(themed->GetChild(0)->gameObject()->name(), "Decoration4");
  // 6 / 3 = 2 maps to a folder, but no template is registered for it, and that is not an error.
  // The log is checked before the negative theme below adds its own message.
  SaveSystem::SetLevel(6);  // theme 2: no decoration, silently bare
  auto* bare = Handler();
  world.Step();
  EXPECT_EQ(bare->childCount(), 0);
  EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "Theme"));
  // -3 / 3 = -1 has no mapping at all, which is reported. The target level wins over the saved 6
  // again.
  Kvh::Core::GameManager::TargetLevelIndex = -3;
  Handler();
  world.Step();
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "There is No Theme For Index: -1"));
}

namespace {

struct WaterTest : ArenaTest {
  // Members of the base fixture are constructed first, so the world already exists when this
  // material is created.
  std::shared_ptr<engine::Material> volcano = engine::Material::Create("Volcano");
  void SetUp() override {
    ArenaTest::SetUp();
    engine::Template::Register(WaterSelector::kSea, [](engine::Transform* parent) {
      auto* sea = engine::GameObject::Create("Sea0", parent);
      for (int i = 0; i < 4; ++i)
        engine::GameObject::Create("Part" + std::to_string(i), sea->transform())->AddComponent<engine::MeshRenderer>();
      return sea;
    });
    RegisterElement(WaterSelector::kFrozenLake);
    // The raw string pieces join around the number; for i = 1 the file holds {"name": "Sky1",
    // "shader": "Skybox"}.
    for (int i = 1; i <= 3; ++i)
      WriteResource("Sea/Sky" + std::to_string(i) + ".json", R"({"name": "Sky)" + std::to_string(i) + R"(", "shader": "Skybox"})");
    for (int index : {1, 3, 9})
      engine::SceneManager::RegisterScene(index, "Water" + std::to_string(index), [this](engine::Scene) {
        engine::GameObject::Create("Water")->AddComponent<WaterSelector>()->volcano = volcano;
      });
  }
};

}  // namespace

TEST_F(WaterTest, SeaInOpenWaterScenesWithTheVolcanoMaterialInSceneNine) {
  Open(3);
  EXPECT_EQ(engine::GameObject::Find("Sea0"), nullptr);
  Open(1);
  auto* sea = engine::GameObject::Find("Sea0");
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->transform()->position(), WaterSelector::kSeaPosition);
  EXPECT_NE(sea->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial(), volcano);
  Open(9);
  sea = engine::GameObject::Find("Sea0");
  ASSERT_NE(sea, nullptr);
  // Parts 0, 2 and 3 must take the volcano material, while part 1 must keep another.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(sea->transform()->GetChild(i)->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial() == volcano,
              i != 1)
        << i;
}

TEST_F(WaterTest, SnowRaceShowsASnowSkyOrTheFrozenLakeInsteadOfTheSea) {
  SaveSystem::SetSnowRace(1);
  int skies = 0, lakes = 0;
  // The choice varies from load to load, so it is repeated until both outcomes can be expected.
  // With even chances, 24 loads would all go the same way about once in 8 million runs (2 / 2^24).
  for (int i = 0; i < 24; ++i) {
    // The skybox is a global setting; one left from an earlier round would make a lake round look
    // as if it had both.
    engine::RenderSettings::SetSkybox(nullptr);
    Open(1);
    EXPECT_EQ(engine::GameObject::Find("Sea0"), nullptr);
    const bool lake = engine::GameObject::Find("FrozenLakeTexture") != nullptr;
    auto sky = engine::RenderSettings::skybox();
    // Exactly one of the two must appear: neither fails this check, and so do both together.
    EXPECT_NE(lake, sky != nullptr);
    if (sky) {
      EXPECT_EQ(sky->name().rfind("Sky", 0), 0u) << sky->name();
    }
    skies += sky != nullptr;
    lakes += lake;
  }
  EXPECT_GT(skies, 0);
  EXPECT_GT(lakes, 0);
  // A rolling snow theme keeps the sea.
  SaveSystem::SetSnowRolling(1);
  // The snow race is still on at this point, so the sea's return shows that the rolling snow
  // settings take precedence over it.
  engine::PlayerPrefs::SetInt("SnowTheme", 2);
  Open(1);
  EXPECT_NE(engine::GameObject::Find("Sea0"), nullptr);
}
