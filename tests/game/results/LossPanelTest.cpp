// The lost level's panel on the level scene's own end screen: the prize of
// the player's place, the double and the skip, each paid once.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/SkipLevelCountSave.h"
#include "tests/game/results/PanelFixture.h"

using Kvh::Controllers::UI::Standings;
using Kvh::Save::SaveSystem;

namespace {

struct LossPanelTest : PanelTest {
  // The podium and the player below it at `place`.
  static Standings Below(int place) { return {{1, "a"}, {2, "b"}, {3, "c"}, {place, "me"}}; }
};

struct PlaceCase {
  int place;
  int prize;
};

// Each place below the podium pays 20 less than the one above; from the
// eighth on, nothing, and never a debt that would take coins away.
TEST_F(LossPanelTest, PrizeByPlaceBelowThePodiumIsNeverNegative) {
  const PlaceCase cases[] = {{4, 80}, {5, 60}, {6, 40}, {7, 20}, {8, 0}, {9, 0}, {10, 0}, {14, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("place " + std::to_string(c.place));
    EXPECT_EQ(LossObjectHandler::PlacePrize(c.place), c.prize);
    LoadLevelScene(1);
    ::UIManager::instance->StartToGameCanvas();
    const int before = MoneyManager::GetCash();
    auto* panel = Open<LossObjectHandler>(false, Below(c.place), c.place);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->rows.size(), 4u);
    EXPECT_TRUE(panel->rows[3].isPlayer);
    EXPECT_EQ(panel->rows[3].nick, "me");
    EXPECT_EQ(panel->rows[3].cash, c.prize);
    EXPECT_EQ(CoinAnimation::LevelCash(), c.prize);
    EXPECT_EQ(panel->loseCollectText->text(), std::to_string(2 * c.prize));
    world.StepSeconds(EndingObjectHandler::kNoThanksDelaySeconds + 0.1f);
    panel->noThanksButton->Click();
    EXPECT_EQ(MoneyManager::GetCash(), before + c.prize);
  }
}

// Eliminated (or revive declined) the player is paid as fourth, even with
// only the podium in the standings.
TEST_F(LossPanelTest, EliminatedPlayerIsPaidAsFourthWithoutARow) {
  ::UIManager::instance->openStandings = true;
  auto* panel = Open<LossObjectHandler>(false, {{1, "a"}, {2, "me"}, {3, "c"}}, 2);
  for (const auto& row : panel->rows) EXPECT_FALSE(row.isPlayer) << row.nick;
  EXPECT_EQ(CoinAnimation::LevelCash(), 80);
  EXPECT_EQ(panel->loseCollectText->text(), "160");
}

// The double by video pays twice the prize once; pressing again, skipping,
// declining or a second reward pays nothing more.
TEST_F(LossPanelTest, DoubleByVideoPaysOnce) {
  const int before = MoneyManager::GetCash();
  const int counted = Achievement::Saves::MultiplyCoinCountSave::GetValue();
  const int level = SaveSystem::Level();
  auto* panel = Open<LossObjectHandler>(false, Below(5), 5);
  panel->loseCollectButton->Click();
  ASSERT_EQ(videos.size(), 1u);
  auto video = videos.back();
  Watch(LossObjectHandler::kClaimPlacement);
  EXPECT_EQ(panel->paidCoins, 120);
  panel->loseCollectButton->Click();
  panel->loseSkipButton->Click();
  video.OnRvEndSuccessfully();
  panel->noThanksButton->Click();
  panel->SkipLevel();
  world.Step(2);
  EXPECT_EQ(MoneyManager::GetCash(), before + 120);
  EXPECT_EQ(StoredCash(), before + 120);
  EXPECT_EQ(Achievement::Saves::MultiplyCoinCountSave::GetValue(), counted + 1);
  EXPECT_EQ(SaveSystem::Level(), level);
  // Once the coins have flown the lost level restarts.
  const int loads = sceneLoads;
  EXPECT_TRUE(world.StepUntil([&] { return sceneLoads > loads; }, 600));
  EXPECT_EQ(SaveSystem::Level(), level);
}

// The skip advances the saved level once and pays the plain prize once; the
// level then goes on as won instead of restarting.
TEST_F(LossPanelTest, SkipByVideoAdvancesTheLevelOnceAndGoesOnAsWon) {
  SaveSystem::SetLevel(9);
  const int skips = Achievement::Saves::SkipLevelCountSave::GetValue();
  const int before = MoneyManager::GetCash();
  auto* panel = Open<LossObjectHandler>(false, Below(4), 4);
  panel->loseSkipButton->Click();
  ASSERT_EQ(videos.size(), 1u);
  auto video = videos.back();
  Watch(LossObjectHandler::kSkipPlacement);
  video.OnRvEndSuccessfully();
  panel->loseSkipButton->Click();
  panel->loseCollectButton->Click();
  EXPECT_TRUE(videos.empty());
  EXPECT_EQ(SaveSystem::Level(), 10);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("level", -1), 10);
  EXPECT_EQ(Achievement::Saves::SkipLevelCountSave::GetValue(), skips + 1);
  EXPECT_TRUE(panel->succesfull);
  EXPECT_EQ(panel->paidCoins, 80);
  const int loads = sceneLoads;
  ASSERT_TRUE(world.StepUntil([&] { return panel->handedOn; }, 600));
  EXPECT_EQ(sceneLoads, loads) << "not restarted";
  EXPECT_FALSE(::UIManager::instance->endCanvas->activeInHierarchy()) << "a won level's next screen follows";
  EXPECT_EQ(MoneyManager::GetCash(), before + 80);
  EXPECT_EQ(SaveSystem::Level(), 10);
}

// A snow race cannot be skipped; a ticket skips at once and takes one.
TEST_F(LossPanelTest, SkipIsInertInASnowRaceAndTakesOneTicketOtherwise) {
  SetTicketMode(4);
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 1);
  SaveSystem::SetLevel(3);
  ::UIManager::instance->isSnow = true;
  auto* panel = Open<LossObjectHandler>(false, Below(6), 6);
  panel->loseSkipButton->Click();
  EXPECT_FALSE(panel->paid());
  EXPECT_EQ(TicketWallet::Count(), 1);
  ::UIManager::instance->isSnow = false;
  panel->loseSkipButton->Click();
  panel->loseSkipButton->Click();
  EXPECT_EQ(panel->paidCoins, 40);
  EXPECT_EQ(TicketWallet::Count(), 0);
  EXPECT_EQ(SaveSystem::Level(), 4);
  EXPECT_TRUE(videos.empty());
}

}  // namespace
