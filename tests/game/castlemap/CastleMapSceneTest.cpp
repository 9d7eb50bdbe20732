// The castle map scene, reached from the start screen's castle button: every
// castle of the map, the walk, the bridges, the trophies, the portal and the
// way back to the levels.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/core/SaveSystem.h"
#include "game/results/castle/CastleMapBackButton.h"
#include "game/results/castle/CastleMapButton.h"
#include "game/results/castle/LoadThrophy.h"
#include "game/results/castle/MapCastleActivator.h"
#include "game/results/castle/PlayerCastleMovement.h"
#include "game/results/castle/PortalColor.h"
#include "game/results/castle/ThemeBridgeDisabler.h"
#include "platform/Journal.h"
#include "tests/game/castlemap/CastleWorldsFixture.h"

namespace {

struct CastleMapSceneTest : CastleWorldsTest {
  void OpenMap() {
    auto* map = engine::FindObjectOfType<CastleMapButton>();
    ASSERT_NE(map, nullptr) << "no castle map button on the start screen";
    auto* button = map->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    button->Click();
    ASSERT_TRUE(world.StepUntil(
        [] { return engine::SceneManager::ActiveIndex() == 11 && !engine::SceneManager::LoadPending(); }, 600));
    ASSERT_TRUE(world.StepUntil([] { return CastleSpawner::AllLoaded; }, 600)) << "the map's castles never loaded";
    // What waits on the flag finds the map's castles standing, whatever an
    // end stage left it at before.
    EXPECT_EQ(engine::FindObjectsOfType<EndStageCastleActivator>().size(), 8u);
    world.Step(2);
  }
  static int DesignEvents(const std::string& name) {
    return static_cast<int>(
        platform::Journal::FindAll("publisher", "design-event", {{"custom1", "ShowScreen"}, {"custom2", name}}).size());
  }
};

}  // namespace

TEST_F(CastleMapSceneTest, TheMapHoldsEveryCastleTakesItsWalkerAndLeadsBack) {
  engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
  Kvh::Save::SaveSystem::SetSnowRace(1);
  Kvh::Save::SaveSystem::SetTotalCompletedCastle(4);
  // The level's castle end stage has loaded its castles.
  ASSERT_NO_FATAL_FAILURE(PlaceArea());
  ASSERT_TRUE(world.StepUntil([] { return CastleSpawner::AllLoaded; }, 600));
  platform::Journal::Clear();
  ASSERT_NO_FATAL_FAILURE(OpenMap());
  EXPECT_EQ(Kvh::Save::SaveSystem::SnowRace(), 0);
  EXPECT_EQ(DesignEvents("Castle"), 1);

  auto* spawner = engine::FindObjectOfType<CastleSpawner>();
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(spawner->inMap);
  area = spawner->transform()->root()->gameObject();
  EXPECT_LT(engine::Distance(area->transform()->position(), {22.8f, 0.f, -67.4f}), 1e-4f);

  // Every castle of the map list, each with its own theme's template.
  auto castles = Castles();
  std::vector<int> indices;
  for (auto* c : castles) indices.push_back(c->GetCastleIndex());
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  const std::string plain = TemplateRootName("Castle/ThemeCastles/LP_Castle");
  const std::string fortress = TemplateRootName("Castle/ThemeCastles/LP_Castle_Fortress");
  for (auto* c : castles) EXPECT_EQ(c->gameObject()->name(), c->GetCastleIndex() < 4 ? plain : fortress);

  // The map's walker is every castle's player.
  auto* walker = engine::FindObjectOfType<PlayerCastleMovement>();
  ASSERT_NE(walker, nullptr);
  for (auto* c : castles) {
    ASSERT_TRUE(c->PlayerReady()) << "castle " << c->GetCastleIndex();
    EXPECT_EQ(c->_player.get(), walker->transform());
  }

  // One trophy on every spot; the second world's bridge is open after the
  // first world's four castles.
  auto spots = engine::FindObjectsOfType<LoadThrophy>();
  ASSERT_EQ(spots.size(), 2u);
  for (auto* spot : spots) {
    ASSERT_TRUE(spot->throphySO) << "trophy " << spot->throphyIndex;
    EXPECT_EQ(spot->transform()->childCount(), 1) << "trophy " << spot->throphyIndex;
  }
  auto bridges = engine::FindObjectsOfType<ThemeBridgeDisabler>();
  ASSERT_EQ(bridges.size(), 1u);
  EXPECT_TRUE(bridges[0]->bridge->activeSelf());
  for (auto& g : bridges[0]->glass) EXPECT_FALSE(g->activeSelf());

  // No race reaches a podium here: the portal keeps its own colour.
  auto* portal = area->GetComponentInChildren<PortalColor>();
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ(portal->portalRenderer->sharedMaterial(), portal->startMaterial);

  // The joystick walks the runner.
  auto* stick = engine::FindObjectOfType<engine::Joystick>(true);
  ASSERT_NE(stick, nullptr);
  const glm::vec3 from = walker->transform()->position();
  stick->SetInput({0.f, 1.f});
  world.StepSeconds(1.f);
  stick->SetInput({0.f, 0.f});
  EXPECT_GT(walker->transform()->position().z - from.z, 2.f);
  EXPECT_NEAR(walker->transform()->position().y, from.y, 0.5f) << "the walker left the ground";

  // Back to the theme scene of the saved level.
  auto* back = engine::FindObjectOfType<CastleMapBackButton>();
  ASSERT_NE(back, nullptr);
  back->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(back->loadingCanvas->activeSelf());
  ASSERT_TRUE(world.StepUntil([] { return !engine::SceneManager::LoadPending() && engine::SceneManager::ActiveIndex() != 11; }, 600));
  EXPECT_EQ(engine::SceneManager::ActiveIndex(), Kvh::Save::SaveSystem::CurrentThemeIndex() + 1);
}

TEST_F(CastleMapSceneTest, TheBridgeToTheNextWorldStaysShutUntilAWorldIsComplete) {
  engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
  Kvh::Save::SaveSystem::SetTotalCompletedCastle(3);
  ASSERT_NO_FATAL_FAILURE(OpenMap());
  auto bridges = engine::FindObjectsOfType<ThemeBridgeDisabler>(true);
  ASSERT_EQ(bridges.size(), 1u);
  EXPECT_FALSE(bridges[0]->bridge->activeSelf());
  for (auto& g : bridges[0]->glass) EXPECT_TRUE(g->activeSelf());
}
