// The limited offer on the start screen: which bundle it shows, how it
// rotates as the wall clock passes its deadline, across restarts, and when
// it pops up by itself.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Invariant.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "game/monetization/purchases/IAPInitializer.h"
#include "game/monetization/purchases/IapChangesLimitedOfferButton.h"
#include "tests/game/monetization/MonetizationFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::WallClock;
using Offer = IapChangesLimitedOfferButton;
using namespace std::chrono_literals;

// 2026-03-01 12:00 UTC.
const WallClock::time_point kStart = WallClock::time_point{} + std::chrono::seconds(1772366400);

// Each test gets its own device, and a clock that moves only when the test advances it. That is
// why deadlines can be compared as exact sums such as kStart + 48h.
struct LimitedOfferTest : ::testing::Test {
  monetization_test::Device device;

  void SetUp() override { WallClock::Set(kStart); }
  // The clock is set through static calls and outlives the test, so it goes back to system time
  // here. Otherwise later tests in the same process would run in March 2026.
  void TearDown() override { WallClock::UseSystem(); }

  // Looks the offer up afresh at each call, so no test has to carry a pointer across a Restart.
  static Offer* OfferButton() { return engine::FindObjectOfType<Offer>(true); }
  // A missing button object counts as hidden. The offer itself must exist, which Boot asserts.
  static bool ButtonShown() { return OfferButton()->button && OfferButton()->button->activeSelf(); }
  static bool PopUpOpen() { return OfferButton()->IapBundlesPanel->IsOpen(); }
  // Level 3 is not a pop-up level, so a test that takes the default starts with the panel closed
  // and can tell what opened it.
  void Boot(int level = 3) {
    ASSERT_TRUE(device.Boot(level));
    device.world.Step(2);
    ASSERT_NE(OfferButton(), nullptr);
  }
  // Saved values stay on the data folder and the clock stays where the test left it, so this is
  // the same player coming back at the same moment.
  void Restart(int level = 3) {
    device.Restart();
    Boot(level);
  }
  // Moves the clock past the deadline and lets the offer see it.
  void PassDeadline() {
    // From a fresh start this lands exactly on the deadline, not beyond it, so reaching the
    // deadline must already count as passing it.
    WallClock::Advance(48h);
    device.world.Step(2);
  }
};

TEST_F(LimitedOfferTest, RotatesOneStepEveryPeriodAndKeepsItsPlaceAcrossARestart) {
  Boot();
  EXPECT_EQ(OfferButton()->activeBundleIndex, 0);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(PlayerPrefs::GetString(Offer::kTimerKey), engine::Invariant::FormatDate(kStart + 48h));

  PassDeadline();
  EXPECT_EQ(OfferButton()->activeBundleIndex, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(Offer::kTimerStageKey), 1);
  EXPECT_EQ(PlayerPrefs::GetString(Offer::kTimerKey), engine::Invariant::FormatDate(kStart + 96h));

  // The period end marked a pause day: the next start keeps the bundle but
  // hides the button until the deadline.
  Restart();
  EXPECT_EQ(OfferButton()->activeBundleIndex, 1);
  EXPECT_EQ(OfferButton()->targetDate, kStart + 96h);
  EXPECT_FALSE(ButtonShown());
  // One hour short of the deadline at kStart + 96h the button must still be hidden. The last hour
  // then both shows it and moves the bundle from 1 to 2.
  WallClock::Advance(47h);
  device.world.Step(2);
  EXPECT_FALSE(ButtonShown());
  WallClock::Advance(1h);
  device.world.Step(2);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(OfferButton()->activeBundleIndex, 2);

  Restart();
  EXPECT_TRUE(ButtonShown()) << "the pause day is over";
  EXPECT_EQ(OfferButton()->activeBundleIndex, 2);
}

TEST_F(LimitedOfferTest, PayersAndNonPayersAreOfferedTheirOwnOrderAndBoughtBundlesAreSkipped) {
  struct Case {
    const char* what;
    bool payer;
    bool magicianBought;
    int bundle;
  };
  for (const Case& c : {Case{"non-payer", false, false, 0}, Case{"payer", true, false, 1},
                        Case{"non-payer, Magician bought", false, true, 1},
                        Case{"payer, Magician bought", true, true, 1}}) {
    SCOPED_TRACE(c.what);
    // Clears the stage, deadline and purchases of the previous case. The new values go in before
    // the restart because the bundle is chosen during the boot.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("IsNoAdsWithoutSS", c.payer ? 1 : 0);
    // The stored value is 0 and the case still expects the bundle to count as bought, so a
    // purchase is not recognised by a nonzero value.
    if (c.magicianBought) PlayerPrefs::SetInt("IAPMagician Bundle", 0);
    Restart();
    EXPECT_EQ(OfferButton()->activeBundleIndex, c.bundle);
  }
}

TEST_F(LimitedOfferTest, NothingLeftToOfferHidesTheButtonAndNeverPopsUp) {
  for (const char* key : {"IAPMagician Bundle", "IAPBatman Bundle", "IAPWholeBundle"}) PlayerPrefs::SetInt(key, 0);
  // Level 2 would normally open the pop-up, so a closed panel here comes from having nothing to
  // offer and not from the level.
  Boot(2);
  EXPECT_EQ(OfferButton()->activeBundleIndex, -1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(PopUpOpen());

  PlayerPrefs::DeleteAll();
  // With the bundle keys deleted, this flag alone must be enough to hide the offer.
  PlayerPrefs::SetInt(Offer::kWholePurchasedKey, 1);
  Restart(2);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(PopUpOpen());
}

TEST_F(LimitedOfferTest, PopsUpOnceOnItsLevels) {
  Boot(2);
  EXPECT_TRUE(PopUpOpen());
  EXPECT_EQ(PlayerPrefs::GetInt("LimitedTimePopUpLvl2"), 1);
  Restart(2);
  EXPECT_FALSE(PopUpOpen()) << "a second visit of level 2";

  const Offer* offer = OfferButton();
  // Level 100 is not due although 90 and 110 are, so a plain "every tenth level" rule would fail
  // here.
  for (auto [level, due] : {std::pair{2, true}, {3, false}, {70, true}, {71, false}, {90, true}, {100, false},
                            {110, true}})
    EXPECT_EQ(offer->IsPopUpLevel(level), due) << "level " << level;
}

TEST_F(LimitedOfferTest, ABundleBoughtFromTheButtonMovesTheOfferOn) {
  Boot();
  OfferButton()->button->GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(PopUpOpen());
  OfferButton()->IapBundlesPanel->AllBundles[0]->GetComponent<engine::Button>()->Click();
  device.world.Step(5);
  EXPECT_FALSE(PopUpOpen());
  EXPECT_EQ(PlayerPrefs::GetInt(Offer::kFirstPurchKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(Offer::kTimerStageKey), 0) << "the first purchase starts the rotation again";
  EXPECT_TRUE(ButtonShown());

  // The bundle's no-ads made the player a payer: the payer's order (1, 0, 2)
  // at the step after the purchase.
  EXPECT_EQ(OfferButton()->activeBundleIndex, 0);

  // The whole bundle, bought anywhere, ends the offer for good.
  MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPInitializer::FindProduct("com.fennoclide.wholebundle")
      ->RequestPurchase();
  device.world.Step(5);
  EXPECT_EQ(PlayerPrefs::GetInt(Offer::kWholePurchasedKey), 1);
  EXPECT_FALSE(ButtonShown());
  // The restart shows that the end of the offer is stored and was not just a button hidden in the
  // running scene.
  Restart();
  EXPECT_FALSE(ButtonShown());
}

TEST_F(LimitedOfferTest, ADamagedDeadlineStartsAFreshPeriod) {
  PlayerPrefs::SetInt(Offer::kFirstInitKey, 1);
  PlayerPrefs::SetString(Offer::kTimerKey, "next tuesday");
  Boot();
  // Text that is no date must not pass for an expired deadline. A full period starts from now, and
  // its end is written back so the next start reads a valid date.
  EXPECT_EQ(OfferButton()->targetDate, kStart + 48h);
  EXPECT_EQ(PlayerPrefs::GetString(Offer::kTimerKey), engine::Invariant::FormatDate(kStart + 48h));
  EXPECT_TRUE(ButtonShown());
}

TEST(LimitedOfferCountdown, ShowsDaysThenHoursThenMinutes) {
  struct Case {
    WallClock::duration left;
    const char* format;
    int a, b;
  };
  // Days appear only above 24 hours: 25h gives 1d 1h, while exactly 24h stays 24h 0m. Time already
  // past the deadline is held at zero, so -5s gives 0m 0s and no negative numbers.
  for (const Case& c : {Case{25h, "{0}d {1}h", 1, 1}, Case{24h, "{0}h {1}m", 24, 0}, Case{90min, "{0}h {1}m", 1, 30},
                        Case{59min, "{0}m {1}s", 59, 0}, Case{30s, "{0}m {1}s", 0, 30}, Case{-5s, "{0}m {1}s", 0, 0}}) {
    const auto [format, numbers] = Offer::CountdownText(c.left);
    EXPECT_EQ(format, c.format);
    EXPECT_EQ(numbers, std::make_pair(c.a, c.b)) << format;
  }
}

}  // namespace
