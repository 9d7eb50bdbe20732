#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateHandler.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/PreBonusCanvas.h"
#include "tests/game/results/PanelFixture.h"

namespace {

using Kvh::Save::SaveSystem;

const Kvh::Controllers::UI::Standings kWon{{1, "me"}, {2, "b"}, {3, "c"}};

struct PreBonusTest : PanelTest {
  // Gone with its scene when the win leads on to the next level.
  engine::Ref<PreBonusCanvas> offer;

  // A won level ends with the saved level at `level`; the result panel's
  // no-thanks pays and hands on.
  void WinAt(int level) {
    SaveSystem::SetLevel(level);
    auto* panel = Open<EndingObjectHandler>(true, kWon, 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return panel->noThanksButton->gameObject()->activeInHierarchy(); }, 600));
    panel->noThanksButton->Click();
    offer = ::UIManager::instance->preBonusCanvas->GetComponent<PreBonusCanvas>();
    ASSERT_NE(offer, nullptr);
    world.StepUntil([&] { return !offer || offer->gameObject()->activeInHierarchy() || sceneLoads > 0; }, 600);
  }
};

struct QualifyCase {
  const char* name;
  int levelBefore;  // the saved level as the level ends; the win advances it
  bool offered;
};

class PreBonusQualifyTest : public PreBonusTest, public ::testing::WithParamInterface<QualifyCase> {};

// The offer follows wins that complete a multiple of three levels.
TEST_P(PreBonusQualifyTest, OfferedAfterQualifyingWins) {
  const QualifyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(WinAt(c.levelBefore));
  EXPECT_EQ(offer && offer->gameObject()->activeInHierarchy(), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Wins, PreBonusQualifyTest,
                         ::testing::Values(QualifyCase{"Third", 2, true}, QualifyCase{"Sixth", 5, true},
                                           QualifyCase{"First", 0, false}, QualifyCase{"Fourth", 3, false},
                                           QualifyCase{"Ninth", 8, true}),
                         [](const ::testing::TestParamInfo<QualifyCase>& info) { return std::string(info.param.name); });

// A ticket start spends one ticket however often the starts are tapped,
// sets the bonus state and loads the bonus scene once.
TEST_F(PreBonusTest, DoubleStartSpendsOneTicketAndLoadsOnce) {
  SetTicketMode(5);
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 3);
  ASSERT_NO_FATAL_FAILURE(WinAt(2));
  ASSERT_TRUE(offer->gameObject()->activeInHierarchy());
  offer->bonusButton->Click();
  offer->bonusButton->Click();
  offer->bossButton->Click();
  offer->StartBonusLevelButton();
  EXPECT_EQ(TicketWallet::Count(), 2);
  EXPECT_EQ(GameStateHandler::GameState, ::GameState::Bonus);
  ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > 0 && !engine::SceneManager::LoadPending(); }, 600));
  world.Step(5);
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), PreBonusCanvas::kBonusScene);
}

// The duel for a video; the bonus video landing after it changes nothing.
TEST_F(PreBonusTest, FirstVideoRewardStartsItsLevel) {
  ASSERT_NO_FATAL_FAILURE(WinAt(2));
  offer->bonusButton->Click();
  offer->bossButton->Click();
  ASSERT_EQ(videos.size(), 2u);
  Watch("Start_Escape");
  Watch("Start_Bonus");
  EXPECT_EQ(GameStateHandler::GameState, ::GameState::Boss);
  EXPECT_TRUE(offer->Started());
  ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > 0 && !engine::SceneManager::LoadPending(); }, 600));
  world.Step(5);
  EXPECT_EQ(sceneLoads, 1);
}

// No thanks, once it shows, leads on to the skin progress and starts nothing.
TEST_F(PreBonusTest, NoThanksGoesToSkinProgress) {
  ASSERT_NO_FATAL_FAILURE(WinAt(2));
  EXPECT_FALSE(offer->preBonusNoThanksButton->gameObject()->activeSelf());
  world.StepSeconds(PreBonusCanvas::kNoThanksDelaySeconds + 0.1f);
  ASSERT_TRUE(offer->preBonusNoThanksButton->gameObject()->activeSelf());
  offer->preBonusNoThanksButton->Click();
  offer->bonusButton->Click();
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  EXPECT_TRUE(videos.empty());
  EXPECT_EQ(GameStateHandler::GameState, ::GameState::Normal);
}

}  // namespace
