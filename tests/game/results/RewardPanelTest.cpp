// A replayed level's win on the level scene's own end screen: its panel
// takes over from the win panel, the triple pays once, and the level can be
// bought again once in a row.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/results/RewardWinObjectHandler.h"
#include "tests/game/results/PanelFixture.h"

using Kvh::Controllers::UI::Standings;
using Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase;
using Kvh::Save::SaveSystem;

namespace {

// The player "me" takes first place, so each opening below is a first-place win.
const Standings kPlayerFirst{{1, "me"}, {2, "b"}, {3, "c"}};

struct RewardPanelTest : PanelTest {
  void SetUp() override {
    PanelTest::SetUp();
    // The target index is static and outlives a test, so TearDown clears it again; left set, it
    // would carry over into the next test in the same process.
    Kvh::Core::GameManager::TargetLevelIndex = 4;
    LevelEndBehaviourBase::lastIndex = 1;
  }
  void TearDown() override {
    Kvh::Core::GameManager::TargetLevelIndex.reset();
    PanelTest::TearDown();
  }
  // A missing panel comes back as null rather than ending the test, so callers check the result
  // before relying on it.
  RewardWinObjectHandler* OpenReward() {
    auto* panel = Open<RewardWinObjectHandler>(true, kPlayerFirst, 1);
    EXPECT_FALSE(EndCanvas::instance->GetComponentInChildren<WinObjectHandler>(true)->gameObject()->activeSelf())
        << "the win panel gives way";
    return panel;
  }
  void Replayed() {
    // Counts from the loads seen on entry, so call this before the replay's scene load has
    // happened; a load already counted would leave the wait to run out.
    const int loads = sceneLoads;
    ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > loads && !engine::SceneManager::LoadPending(); }, 600));
    world.Step(2);
    ::UIManager::instance->StartToGameCanvas();
  }
};

TEST_F(RewardPanelTest, TripleByVideoPaysOnceAndGoesOnAsWon) {
  SaveSystem::SetLevel(10);
  const int before = MoneyManager::GetCash();
  auto* panel = OpenReward();
  ASSERT_NE(panel, nullptr);
  // With the saved level at 10 the plain prize is 200, so the triple shows and pays 3 * 200 = 600.
  const int prize = CoinAnimation::LevelCash();
  ASSERT_EQ(prize, 200);
  EXPECT_EQ(panel->winCollectText->text(), "600");
  EXPECT_EQ(EndingObjectHandler::Waiting(), panel);
  panel->collectButton->Click();
  ASSERT_EQ(videos.size(), 1u);
  // Keeps a copy of the request, so its reward can be delivered a second time after Watch has
  // completed it.
  auto video = videos.back();
  Watch(RewardWinObjectHandler::kTriplePlacement);
  video.OnRvEndSuccessfully();
  panel->collectButton->Click();
  panel->playAgainButton->Click();
  // Waits out the no-thanks delay so that the last click meets a shown button; accepted, it would
  // add the plain 200 to the 600 already paid.
  world.StepSeconds(EndingObjectHandler::kNoThanksDelaySeconds);
  panel->noThanksButton->Click();
  EXPECT_TRUE(videos.empty());
  EXPECT_EQ(panel->paidCoins, 600);
  EXPECT_EQ(MoneyManager::GetCash(), before + 600);
  const int loads = sceneLoads;
  ASSERT_TRUE(world.StepUntil([&] { return panel->handedOn; }, 600));
  EXPECT_EQ(sceneLoads, loads) << "no replay";
  EXPECT_FALSE(RewardWinObjectHandler::PlayedBonus);
}

// Bought again: the plain prize once, the same level again, and no second
// replay on its panel; a triple there offers it again next time.
TEST_F(RewardPanelTest, PlayAgainReplaysTheLevelOnceInARow) {
  const int before = MoneyManager::GetCash();
  auto* panel = OpenReward();
  const int prize = CoinAnimation::LevelCash();
  panel->playAgainButton->Click();
  Watch(RewardWinObjectHandler::kPlayAgainPlacement);
  // The replay is already bought, so neither tap may ask for another video.
  panel->playAgainButton->Click();
  panel->collectButton->Click();
  EXPECT_TRUE(videos.empty());
  EXPECT_EQ(panel->paidCoins, prize);
  EXPECT_TRUE(RewardWinObjectHandler::PlayedBonus);
  const int scene = engine::SceneManager::ActiveIndex();
  ASSERT_NO_FATAL_FAILURE(Replayed());
  EXPECT_EQ(engine::SceneManager::ActiveIndex(), scene);
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);

  // The replay loaded a new scene, so the panel has to be fetched again.
  panel = OpenReward();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->playAgainButton->gameObject()->activeSelf());
  // Calls the handler directly, since it must refuse even without its hidden button.
  panel->WinPlayAgainButton();
  EXPECT_TRUE(videos.empty());
  panel->collectButton->Click();
  Watch(RewardWinObjectHandler::kTriplePlacement);
  // This panel counts its own payout from zero: three prizes, without the one paid before the
  // replay.
  EXPECT_EQ(panel->paidCoins, 3 * prize);
  EXPECT_FALSE(RewardWinObjectHandler::PlayedBonus);

  LoadLevelScene(1);
  ::UIManager::instance->StartToGameCanvas();
  panel = OpenReward();
  EXPECT_TRUE(panel->playAgainButton->gameObject()->activeSelf());
}

}  // namespace
