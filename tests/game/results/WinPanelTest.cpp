// The won level's panel on the level scene's own end screen: the needle's
// sections, the walking meter, the records with cup, badge and stars, and
// a claim that pays once.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/MiniGame.h"
#include "game/results/UIEndRecordPanel.h"
#include "tests/game/results/PanelFixture.h"

using Kvh::Controllers::UI::Standings;
using Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase;
using Kvh::Save::SaveSystem;

namespace {

const Standings kPlayerFirst{{1, "me"}, {2, "b"}, {3, "c"}};

struct NeedleCase {
  float degrees;
  int multiplier;
};

TEST(WinNeedle, MultiplierBySectionOfTheNeedle) {
  const NeedleCase cases[] = {
      {0.f, 5},   {-5.f, 5},  {355.f, 5}, {9.9f, 5},  {10.f, 3},  {-10.f, 3}, {30.f, 3},  {-30.f, 3},
      {50.f, 3},  {-50.f, 3}, {50.5f, 2}, {65.f, 2},  {79.f, 2},  {-79.f, 2}, {300.f, 2}, {80.f, 3},
      {-80.f, 3}, {85.f, 3},  {-120.f, 3}, {180.f, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(WinObjectHandler::MultiplierAt(c.degrees), c.multiplier) << c.degrees << "°";
}

struct RecordCase {
  int blocks;
  int cup;
  int badge;
  int stars;
  int rank;  // the percentage gauge's, from a rank of 0 before
};

TEST(WinRecords, BadgeStarsAndGaugeFromTheTwoRecords) {
  const RecordCase cases[] = {
      {55, 3, 4, 3, 5},  // the faster three cups and a full badge
      {10, 0, 0, 1, 0},  // ten blocks do not beat ten
      {11, 2, 1, 2, 1},  {21, 2, 2, 2, 2}, {31, 3, 3, 3, 4}, {31, 1, 3, 3, 3},
      {50, 4, 3, 3, 5},  // fifty does not beat fifty; the fourth cup does it
      {25, 0, 2, 2, 0},  // no rule matches: the gauge keeps its rank
      {0, 1, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.blocks) + " blocks, cup " + std::to_string(c.cup));
    EXPECT_EQ(WinObjectHandler::BadgeFor(c.blocks), c.badge);
    EXPECT_EQ(WinObjectHandler::StarsFor(c.cup, c.badge), c.stars);
    EXPECT_EQ(WinObjectHandler::GaugeRank(c.cup, c.badge, 0), c.rank);
  }
  EXPECT_EQ(WinObjectHandler::TargetPercentFor(5), 90);
  EXPECT_EQ(WinObjectHandler::TargetPercentFor(0), 15);
  EXPECT_EQ(WinObjectHandler::TimeText(75), "01:15s");
  EXPECT_EQ(WinObjectHandler::TimeText(605), "10:05s");
  EXPECT_EQ(WinObjectHandler::TimeText(9), "00:09s");
}

struct WinPanelTest : PanelTest {};

// Level 27 (the won level counted) uses the cup row 70, 55, 40, 30.
TEST_F(WinPanelTest, RecordsShowCupBadgeAndStarsAndAddTheStars) {
  SaveSystem::SetLevel(26);
  PlayerGAHandler::levelTimerWithoutAds = 35.4f;
  PlayerGAHandler::blockCountOnEnd = 55;
  const int starsBefore = engine::PlayerPrefs::GetInt("StarCount", 0);
  auto* panel = Open<WinObjectHandler>(true, kPlayerFirst, 1);
  ASSERT_NE(panel, nullptr);
  world.StepSeconds(0.8f);
  EXPECT_TRUE(panel->timePanel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->timePanel->valueText->text(), "00:35s");
  EXPECT_EQ(panel->cupIndex, 3);
  EXPECT_EQ(panel->timePanel->shownRank, 3);
  EXPECT_EQ(panel->brickPanel->valueText->text(), "55");
  EXPECT_EQ(panel->badgeIndex, 4);
  EXPECT_EQ(panel->stars, 3);
  EXPECT_EQ(panel->targetPercent, 90);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCount", 0), starsBefore + 3);
}

struct MeterCase {
  float seconds;  // from the panel's opening to the claim
  int multiplier;
};

// The skin walks from the middle to -23° in a second, turns for 0.2 s and
// walks to +23°: stopped in each section, or between two, it pays the
// section it entered last.
TEST_F(WinPanelTest, MeterStoppedInEachSectionPaysThatSection) {
  const MeterCase cases[] = {
      {0.1f, 5}, {0.35f, 3}, {0.8f, 2}, {1.1f, 2} /* beyond the last section */,
      {1.5f, 3}, {1.7f, 5},  {1.9f, 3}, {2.1f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s");
    LoadLevelScene(1);
    ::UIManager::instance->StartToGameCanvas();
    auto* panel = Open<WinObjectHandler>(true, kPlayerFirst, 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->miniGame && panel->miniGame->gameObject()->activeInHierarchy());
    world.StepSeconds(c.seconds);
    panel->miniGameObjButton->Click();
    EXPECT_EQ(panel->coeff, c.multiplier);
    EXPECT_TRUE(panel->stopped);
    EXPECT_TRUE(panel->miniGame->stopped());
  }
}

// The gauge's claim by video: the video comes half a second later, the
// prize is multiplied and paid once; the claim again, the x2, a late second
// reward and the no-thanks pay nothing more.
TEST_F(WinPanelTest, GaugeClaimByVideoPaysOnce) {
  SaveSystem::SetLevel(7);
  LevelEndBehaviourBase::lastIndex = 3;
  const int before = MoneyManager::GetCash();
  const int counted = Achievement::Saves::MultiplyCoinCountSave::GetValue();
  engine::Ref<WinObjectHandler> panel(Open<WinObjectHandler>(true, kPlayerFirst, 1));
  const int prize = CoinAnimation::LevelCash();
  ASSERT_EQ(prize, 510);
  EXPECT_EQ(panel->winCollectText->text(), "1020");
  world.StepSeconds(0.1f);
  panel->miniGameObjButton->Click();
  EXPECT_TRUE(videos.empty()) << "the video waits half a second";
  world.StepSeconds(0.6f);
  ASSERT_EQ(videos.size(), 1u);
  auto video = videos.back();
  Watch(WinObjectHandler::kPlacement);
  world.StepSeconds(1.1f);
  ASSERT_TRUE(panel->paid());
  EXPECT_EQ(panel->paidCoins, 5 * prize);
  panel->miniGameObjButton->Click();
  panel->WinClaimButton();
  video.OnRvEndSuccessfully();
  panel->NoThanks();
  world.Step(2);
  EXPECT_EQ(MoneyManager::GetCash(), before + 5 * prize);
  EXPECT_EQ(StoredCash(), before + 5 * prize);
  EXPECT_EQ(Achievement::Saves::MultiplyCoinCountSave::GetValue(), counted + 1);
  EXPECT_TRUE(videos.empty());
}

// In the event the opening stores the prize doubled; the claim pays the
// offer it shows (twice that), not twice again.
TEST_F(WinPanelTest, PlainDoubleInTheEventPaysWhatItOffers) {
  SaveSystem::SetIsDebug(true);
  SaveSystem::SetABOverride(true);
  SaveSystem::SetNewUiAB(4);
  SaveSystem::SetLevel(60);
  LevelEndBehaviourBase::lastIndex = 1;
  Kvh::Core::GameManager::SetIsInGameEvent(true);
  const int before = MoneyManager::GetCash();
  auto* panel = Open<WinObjectHandler>(true, kPlayerFirst, 1);
  EXPECT_EQ(CoinAnimation::LevelCash(), 1200);
  ASSERT_TRUE(panel->winCollectButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(panel->miniGame->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->winCollectText->text(), "2400");
  panel->winCollectButton->Click();
  panel->winCollectButton->Click();
  ASSERT_EQ(videos.size(), 2u) << "each press asks; one reward pays";
  Watch(WinObjectHandler::kPlacement);
  Watch(WinObjectHandler::kPlacement);
  world.StepSeconds(1.1f);
  EXPECT_EQ(panel->paidCoins, 2400);
  EXPECT_EQ(MoneyManager::GetCash(), before + 2400);
  Kvh::Core::GameManager::SetIsInGameEvent(false);
}

// With a ticket the claim pays in the frame of the press and takes one
// ticket; a second press takes none.
TEST_F(WinPanelTest, GaugeClaimByTicketTakesOneTicket) {
  SetTicketMode(4);
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 2);
  int clicks = 0;
  const auto token = WinObjectHandler::OnTicketClick.Add([&] { ++clicks; });
  auto* panel = Open<WinObjectHandler>(true, kPlayerFirst, 1);
  const int prize = CoinAnimation::LevelCash();
  world.StepSeconds(0.1f);
  panel->miniGameObjButton->Click();
  panel->miniGameObjButton->Click();
  panel->OnGaugeButtonClick();
  world.StepSeconds(1.1f);
  EXPECT_EQ(panel->paidCoins, panel->coeff * prize);
  EXPECT_EQ(TicketWallet::Count(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(videos.empty());
  WinObjectHandler::OnTicketClick.Remove(token);
}

// Declined, the prize is paid plain and a video that ends late pays nothing.
TEST_F(WinPanelTest, NoThanksBeforeALateVideoPaysThePlainPrizeOnly) {
  const int before = MoneyManager::GetCash();
  auto* panel = Open<WinObjectHandler>(true, kPlayerFirst, 1);
  const int prize = CoinAnimation::LevelCash();
  world.StepSeconds(0.1f);
  panel->miniGameObjButton->Click();
  world.StepSeconds(EndingObjectHandler::kNoThanksDelaySeconds);
  ASSERT_EQ(videos.size(), 1u);
  panel->noThanksButton->Click();
  Watch(WinObjectHandler::kPlacement);
  world.StepSeconds(1.5f);
  EXPECT_EQ(panel->paidCoins, prize);
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
}

}  // namespace
