// Castles at the end stage: the world of four that holds the selected block
// skin's castle, its castle template and its theme environment.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/results/StandingHolder.h"
#include "game/results/castle/PortalColor.h"
#include "game/core/UIManager.h"
#include "tests/game/castlemap/CastleWorldsFixture.h"

namespace {

// One row of the placement table: the selected skin, the castle indices expected in order, the
// content path whose root name each castle must carry, and the name of the environment object.
struct PlacementCase {
  int selected;
  std::vector<int> castles;
  const char* castleTemplate;
  const char* environment;
};

// Each world of four is tried at its first and last skin, so an off-by-one at the border between 3
// and 4 shows up.
const PlacementCase kPlacements[] = {
    {0, {0, 1, 2, 3}, "Castle/ThemeCastles/LP_Castle", "ThemeHighway_1"},
    {3, {0, 1, 2, 3}, "Castle/ThemeCastles/LP_Castle", "ThemeHighway_1"},
    {4, {4, 5, 6, 7}, "Castle/ThemeCastles/LP_Castle_Fortress", "ThemeForest_3"},
    {7, {4, 5, 6, 7}, "Castle/ThemeCastles/LP_Castle_Fortress", "ThemeForest_3"},
};

// Keeps the order it is given, so comparing the result checks the castles' order and count as well
// as which ones stand.
std::vector<int> IndicesOf(const std::vector<EndStageCastleActivator*>& castles) {
  std::vector<int> out;
  for (auto* c : castles) out.push_back(c->GetCastleIndex());
  return out;
}

}  // namespace

// Runs the whole table in one world. Each round selects a skin, places a fresh area, checks it and
// destroys it again, so the castles found belong to that round alone.
TEST_F(CastleWorldsTest, TheSelectedSkinsWorldOfFourStandsWithItsTemplateAndEnvironment) {
  engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
  for (const auto& c : kPlacements) {
    SCOPED_TRACE("selected block skin " + std::to_string(c.selected));
    Select(c.selected);
    ASSERT_NO_FATAL_FAILURE(PlaceArea());
    const auto castles = Castles();
    ASSERT_EQ(IndicesOf(castles), c.castles);
    const std::string castleName = TemplateRootName(c.castleTemplate);
    for (auto* castle : castles) EXPECT_EQ(castle->gameObject()->name(), castleName);
    // The theme spawner's castle field holds the environment object, not one of the four castles.
    ASSERT_TRUE(ThemeSpawner()->castle);
    EXPECT_EQ(ThemeSpawner()->castle->name(), c.environment);
    // The environment's sign goes once the SDK is ready, as it is by now.
    auto* sign = ThemeSpawner()->castle->transform()->Find("Sign");
    // The sign must exist and be inactive; a missing one would otherwise pass for hidden.
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    // The portal lands the player on the selected skin's castle.
    engine::Transform* landing = nullptr;
    Spawner()->SetTargetOfCharacter([&](engine::Transform* t) { landing = t; });
    ASSERT_NE(landing, nullptr);
    // The slot within the world is the skin modulo four: skin 7 gives slot 3, which holds castle
    // 7.
    EXPECT_TRUE(landing->IsChildOf(castles[static_cast<size_t>(c.selected % 4)]->transform()));
    engine::Destroy(area);
    world.Step();
  }
}

TEST_F(CastleWorldsTest, ClosingTheShopOnASkinOfAnotherWorldRespawnsAllFour) {
  engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
  Select(1);
  ASSERT_NO_FATAL_FAILURE(PlaceArea());
  ASSERT_EQ(IndicesOf(Castles()), (std::vector<int>{0, 1, 2, 3}));
  // Skin 6 belongs to castles 4 to 7, so closing the shop has to replace the set placed for skin
  // 1.
  Select(6);
  ::UIManager::instance->StartToShopCanvas();
  ::UIManager::instance->ShopToStartCanvas();
  world.Step(3);
  EXPECT_EQ(IndicesOf(Castles()), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(ThemeSpawner()->castle->name(), "ThemeForest_3");
  // A skin without a castle leaves the world standing.
  Select(40);
  ::UIManager::instance->StartToShopCanvas();
  ::UIManager::instance->ShopToStartCanvas();
  world.Step(3);
  EXPECT_EQ(IndicesOf(Castles()), (std::vector<int>{4, 5, 6, 7}));
  // The flight still lands, on the world's first castle, not on an empty slot.
  engine::Transform* landing = nullptr;
  Spawner()->SetTargetOfCharacter([&](engine::Transform* t) { landing = t; });
  ASSERT_NE(landing, nullptr);
  EXPECT_TRUE(landing->IsChildOf(Castles().front()->transform()));
  // Skin 0 chosen while the second world stands: the slots of the first
  // world are empty, and none of them is taken for castle 0.
  Select(0);
  // Cleared first, or the landing point from the previous call would satisfy the check even if the
  // callback never ran.
  landing = nullptr;
  Spawner()->SetTargetOfCharacter([&](engine::Transform* t) { landing = t; });
  ASSERT_NE(landing, nullptr);
  EXPECT_TRUE(landing->IsChildOf(Castles().front()->transform()));
}

TEST_F(CastleWorldsTest, TheDeveloperThemeShowsItsEnvironmentWhateverTheSkin) {
  engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
  engine::PlayerPrefs::SetInt(CastleThemeSpawner::kDevThemeKey, 4);
  // One skin from each world: without the developer key these would show ThemeHighway_1 and
  // ThemeForest_3.
  for (int skin : {0, 5}) {
    Select(skin);
    ASSERT_NO_FATAL_FAILURE(PlaceArea());
    ASSERT_TRUE(ThemeSpawner()->castle);
    EXPECT_EQ(ThemeSpawner()->castle->name(), "ThemeVolcano_4");
    engine::Destroy(area);
    world.Step();
  }
}

// A list of more than fifteen worlds, or with a negative castle index, is
// reported with the file's name.
TEST(CastleSpawnList, BadListsAreReportedWithTheirFile) {
  nlohmann::json tooLong = {{"castleSpawnData", nlohmann::json::array()}};
  // Fifteen worlds of four make 60 entries, so 61 is the smallest list that is too long. The
  // surplus entry is dropped and logged, and the first 60 stay usable.
  for (int i = 0; i < 61; ++i) tooLong["castleSpawnData"].push_back({{"index", i}, {"theme", 1}});
  engine::Log::Clear();
  CastleSpawnDataSO list;
  list.FromJson(engine::JsonReader(tooLong, "CastleSO/Long.json"));
  EXPECT_EQ(list.castleSpawnData.size(), 60u);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "CastleSO/Long.json"));

  // The nested braces build an array holding one object. Unlike the long list, a negative index
  // makes the read throw.
  nlohmann::json negative = {{"castleSpawnData", {{{"index", -1}}}}};
  CastleSpawnDataSO bad;
  try {
    bad.FromJson(engine::JsonReader(negative, "CastleSO/Negative.json"));
    ADD_FAILURE() << "a negative castle index was accepted";
  } catch (const engine::ContentError& e) {
    // The message has to name both the file and the field, so that a content author can find the
    // entry.
    EXPECT_NE(std::string(e.what()).find("CastleSO/Negative.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("index"), std::string::npos);
  }
}

TEST_F(CastleWorldsTest, ThePortalTakesTheColourOfTheRunnerThatReachesThePodiumFirst) {
  engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
  ASSERT_NO_FATAL_FAILURE(PlaceArea());
  auto* portal = area->GetComponentInChildren<PortalColor>();
  ASSERT_NE(portal, nullptr);
  ASSERT_TRUE(portal->portalRenderer);
  // The starting material is checked before the race, so the later match shows a real change.
  EXPECT_EQ(portal->portalRenderer->sharedMaterial(), portal->startMaterial);

  level_scene::StartRace();
  world.StepSeconds(0.5f);
  auto* podium = engine::FindObjectOfType<Kvh::Entity::Environment::LevelEnd::StandingHolder>();
  ASSERT_NE(podium, nullptr);
  engine::GameObject* winner = level_scene::RacingAi();
  ASSERT_NE(winner, nullptr);
  auto* cc = winner->GetComponent<engine::CharacterController>();
  // The controller is off while the transform is set, so the runner is put on the podium directly
  // rather than walked there.
  cc->SetEnabled(false);
  winner->transform()->SetPosition(podium->transform()->position() + glm::vec3(0.f, 0.5f, 0.f));
  cc->SetEnabled(true);
  world.StepSeconds(1.f);
  // The expected material is read from the runner that was moved, so the test doesn't depend on
  // which AI was picked.
  auto expected = winner->GetComponent<Kvh::DataHolders::ColorSelector>()->GetMaterial();
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(portal->portalRenderer->sharedMaterial(), expected);
}
