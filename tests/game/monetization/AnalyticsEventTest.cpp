// The game-analytics design ids: fixed pieces and numbers, built exactly.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Invariant.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/WallClock.h"
#include "engine/testing/World.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/analytics/DailyGAEvents.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "tests/game/monetization/MonetizationFixture.h"

namespace {

using Kvh::Save::SaveSystem;

// The optional value keeps an event sent without a value apart from one sent with 0. The defaulted
// comparison covers both members and compares floats exactly, which works because the expected
// values, such as 12.5, have exact binary forms.
struct Sent {
  std::string id;
  std::optional<float> value;
  bool operator==(const Sent&) const = default;
};

// Reads the journal back as the ids and values that were sent, in the order the journal returns
// them; the day tests rely on that order when they index the result. The default empty prefix
// matches every id, and an entry without an eventId is listed under an empty one.
std::vector<Sent> DesignIds(const std::string& prefix = "") {
  std::vector<Sent> out;
  for (const auto* e : platform::Journal::FindAll("game-analytics", "design")) {
    const std::string id = e->args.value("eventId", "");
    if (!id.starts_with(prefix)) continue;
    Sent s{id, std::nullopt};
    if (e->args.contains("value")) s.value = e->args["value"].get<float>();
    out.push_back(s);
  }
  return out;
}

// Builds the text for failure messages, one event per line. A value is printed with six decimals,
// as in 'LoseType:Level7'=1.000000, and an event without one shows only its id.
std::string Show(const std::vector<Sent>& v) {
  std::string s;
  for (const auto& x : v) s += "'" + x.id + "'" + (x.value ? "=" + std::to_string(*x.value) : "") + "\n";
  return s;
}

TEST(AnalyticsEventTest, EachOperationSendsItsIdAndValue) {
  engine::testing::World world;
  // Shared by all cases below. Ids that contain Level7 although the call passes no level take it
  // from this saved value.
  SaveSystem::SetLevel(7);
  struct Case {
    const char* name;
    std::function<void()> trigger;
    Sent expected;
  };
  // Ids are compared character by character, so double spaces and spellings such as Complated and
  // Attemts are part of what is expected. Some events carry their number as a separate value and
  // others only inside the id; the latter expect nullopt.
  const Case cases[] = {
      // Stages and levels.
      {"stage time", [] { GAEventHandler::TimeSpentOnStage(12.5f, 2); }, {"TimeSpentOnStage:Level7:Stage2", 12.5f}},
      {"won level time", [] { GAEventHandler::TimeSpentOnLevel(40.f, true); },
       {"TimeSpentOnLevel:Level7:SuccessfulTrue", 40.f}},
      {"lost level time", [] { GAEventHandler::TimeSpentOnLevel(3.f, false); },
       {"TimeSpentOnLevel:Level7:SuccessfulFalse", 3.f}},
      {"stage of a loss", [] { GAEventHandler::StageOnLoss(1); }, {"PlayerLostOn:Level7:Stage", 1.f}},
      {"placed blocks", [] { GAEventHandler::PlayerPlacedBlockCount(33); }, {"PlayerPlacedBlockCount:Level7", 33.f}},
      {"collected blocks", [] { GAEventHandler::PlayerCollectedBlockCount(5); },
       {"PlayerCollectedBlockCount:Level7", 5.f}},
      {"steps", [] { GAEventHandler::TotalStepCountOnLevel(120); }, {"StepCountOnLevel:Level7", 120.f}},
      {"lose type", [] { GAEventHandler::LoseType(1); }, {"LoseType:Level7", 1.f}},
      {"ending coefficient", [] { GAEventHandler::EndingCoeff(4); }, {"EndingCoeff:Level7", 4.f}},
      {"blocks on a win", [] { GAEventHandler::PlayerBlockCountOnWin(9); }, {"PlayerBlockCountOnWin:Level7", 9.f}},
      {"bonus coins", [] { GAEventHandler::CoinsEarnedOnBonusLevel(250); }, {"CoinsEarnedOnBonus", 250.f}},
      {"attempts", [] { GAEventHandler::AttemptsBeforeCompletingLevel(8, 3); },
       {"AttemptsBeforeCompleting Level 8: Attemts 3", std::nullopt}},
      // Blocks per stage.
      {"blocks on a stage", [] { GAEventHandler::CollectedCollectibleCountOnStage(7, 2, 14); },
       {"Level 7 :Collected 14 Collectible: Stage 2", std::nullopt}},
      {"ground blocks on a stage", [] { GAEventHandler::CollectedCollectibleGroundCountOnStage(7, 2, 11, 3); },
       {"Level 7 :Stage 2 : CollectedFromGround 11:StolenCount 3", std::nullopt}},
      // Gates.
      {"gates of a level", [] { GAEventHandler::GateLevelEvent("7", 2, 1); },
       {"Level 7: TotalGate 2: Taken 1:", std::nullopt}},
      {"one gate", [] { GAEventHandler::GateStageEvent("7", "1", "Negative", "False"); },
       {"Level 7: Stage 1: State Negative: GateIsTaken False", std::nullopt}},
      // Castles.
      {"castle double tap", [] { GAEventHandler::CastleDoubleTap(2); }, {"CastleDoubleTap:Level7", 2.f}},
      {"castle completed", [] { GAEventHandler::CastleCompleted("Tower", 6); },
       {"Castle  Tower : Complated 6 Level", std::nullopt}},
      // Days.
      {"levels of a day", [] { GAEventHandler::CompletedLvlDaily(3, 4); }, {"Day  3 : Completed 4", std::nullopt}},
      {"castles of a day", [] { GAEventHandler::CompletedCastleDaily(3, 0); },
       {"Day  3 : Complated 0 Level", std::nullopt}},
      {"balance of a day", [] { GAEventHandler::BalanceStartDay(3, 900, 7); },
       {"Day  3 : Balance 900 : Level  7", std::nullopt}},
      {"spent in a day", [] { GAEventHandler::DailySpend(3, 120, 4); },
       {"Day  3 : Spend 120 coin on :  4 level", std::nullopt}},
      {"earned in a day", [] { GAEventHandler::DailyEarn(3, 800, 4); },
       {"Day  3 : Earn 800 coin on :  4 level", std::nullopt}},
      // Language, store and the rest.
      {"first language", [] { GAEventHandler::LanguageSelectEvent("English", true); },
       {"Language:English:FirstOpen", std::nullopt}},
      {"language picked", [] { GAEventHandler::LanguageSelectEvent("German", false); },
       {"Language:German:Selection", std::nullopt}},
      {"fire-RV", [] { GAEventHandler::FireRvAb("Group1"); }, {"FireRvAb:Group1", std::nullopt}},
      {"achievement", [] { GAEventHandler::AchievementUnlock("Runner"); }, {"Achievements:Runner", std::nullopt}},
      {"purchased item", [] { GAEventHandler::PurchasedItem(2, 5); }, {"PurchasedItem:ItemType2:ListIndex5", std::nullopt}},
      {"ticket pack", [] { GAEventHandler::TicketPackIAP("Success", 10); }, {"TicketPackIAP:10:Success", std::nullopt}},
      {"coin pack", [] { GAEventHandler::CoinPackIAP("Click", 500); }, {"CoinPackIAP:500:Click", std::nullopt}},
      {"no-ads", [] { GAEventHandler::NoAdsClick("Success"); }, {"NoAdsPurchase:Success", std::nullopt}},
      {"premium no-ads", [] { GAEventHandler::NoAdsPremiumClick("Fail"); }, {"NoAdsPremiumPurchase:Fail", std::nullopt}},
      {"business-woman bundle has no no-ads prefix", [] { GAEventHandler::NoAdsBusinessWomanBundle("Click"); },
       {"BusinessWomanBundle:Click", std::nullopt}},
      {"all bundles", [] { GAEventHandler::AllBundles("Success"); }, {"AllBundles:Success", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before each trigger, so the count of one afterwards proves that the call sent a
    // single event and that it came from this case.
    platform::Journal::Clear();
    c.trigger();
    const auto got = DesignIds();
    ASSERT_EQ(got.size(), 1u) << Show(got);
    EXPECT_EQ(got[0], c.expected) << Show(got);
  }

  // Hits are counted but never sent.
  platform::Journal::Clear();
  GAEventHandler::PlayerHitEnemies(3);
  GAEventHandler::EnemiesHitPlayer(2);
  EXPECT_TRUE(DesignIds().empty());
}

// The ten-minute analytics day, as the boot scene runs it.
struct DailyTest : ::testing::Test {
  // A fixed start, 57 years of 365 days or 20805 days after the clock's epoch, so due times depend
  // only on how far a test moves the clock.
  engine::WallClock::time_point start = engine::WallClock::time_point{} + std::chrono::hours(24 * 365 * 57);
  // Optional so that SetUp can build the device after setting the clock. A plain member would be
  // constructed before SetUp runs.
  std::optional<monetization_test::Device> device;

  void SetUp() override {
    engine::WallClock::Set(start);
    device.emplace();
  }
  // The game closed and started again on the same device.
  void Reopen() {
    // Saved data has to outlive this restart, since the tests go on to check the session count and
    // the stored tick. The journal is emptied so later checks see only the new run. Booting is
    // left to the caller, who may first move the clock to stand for time spent closed.
    device->world.Restart();
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
    platform::Journal::Clear();
  }
  // Moves the clock by one full analytics day, then runs frames so the game can notice. One call
  // makes one report due.
  void Tick() {
    engine::WallClock::Advance(std::chrono::minutes(10));
    device->world.Step(2);
  }
};

TEST_F(DailyTest, FirstDaySendsNothingThenEachTickReportsSinceTheLast) {
  // Boots at level 3, the starting point for the level counts in the later reports.
  ASSERT_TRUE(device->Boot(3));
  EXPECT_TRUE(DesignIds("Day").empty()) << Show(DesignIds("Day"));
  EXPECT_EQ(SaveSystem::PlayerDaySession(), 1);

  // Day 1: nothing reported before, so no levels count yet.
  platform::Journal::Clear();
  // Both totals are read before the tick, because the first report has nothing earlier to subtract
  // and is expected to send them whole.
  const int spentBefore = SaveSystem::TotalCoinSpent();
  const int earnedBefore = SaveSystem::TotalCoinEarn();
  Tick();
  const int cash = MoneyManager::GetCash();
  // Comparing the whole list also fixes the order and shows that the first report has no castle
  // line. Completed is 0 although the saved level is 3, as there is no earlier report to count
  // from.
  EXPECT_EQ(DesignIds("Day"), (std::vector<Sent>{
                                  {"Day  1 : Completed 0", std::nullopt},
                                  {"Day  1 : Balance " + std::to_string(cash) + " : Level  3", std::nullopt},
                                  {"Day  1 : Spend " + std::to_string(spentBefore) + " coin on :  0 level", std::nullopt},
                                  {"Day  1 : Earn " + std::to_string(earnedBefore) + " coin on :  0 level", std::nullopt},
                              }))
      << Show(DesignIds("Day"));
  EXPECT_EQ(SaveSystem::PlayerDaySession(), 2);

  // Before the ten minutes are up nothing goes out.
  platform::Journal::Clear();
  // Nine of the ten minutes pass without a report. The clock is then set back by the same nine, so
  // the next Tick() lands exactly ten minutes after the last report instead of nineteen.
  engine::WallClock::Advance(std::chrono::minutes(9));
  device->world.Step(2);
  EXPECT_TRUE(DesignIds("Day").empty());
  engine::WallClock::Advance(std::chrono::minutes(-9));

  // Day 2: four levels won, 120 coins spent, 800 earned, no castle done.
  SaveSystem::SetLevel(7);
  SaveSystem::SetTotalCoinSpent(120);
  SaveSystem::SetTotalCoinEarn(800);
  platform::Journal::Clear();
  Tick();
  const auto day2 = DesignIds("Day");
  // From the second report on a castle line follows the four others, which makes five, and it is
  // sent even when the count is 0. The count is asserted first because the entries are then read
  // by index.
  ASSERT_EQ(day2.size(), 5u) << Show(day2);
  // Levels are counted from the previous report: it saw level 3 and the save now holds 7, so 7 - 3
  // = 4. The same count closes the spend and earn lines.
  EXPECT_EQ(day2[0].id, "Day  2 : Completed 4");
  EXPECT_EQ(day2[2].id, "Day  2 : Spend 120 coin on :  4 level");
  EXPECT_EQ(day2[3].id, "Day  2 : Earn 800 coin on :  4 level");
  EXPECT_EQ(day2[4].id, "Day  2 : Complated 0 Level");

  // Day 3: two more levels and a castle since the last report.
  SaveSystem::SetLevel(9);
  // Raised from its current value instead of set to a number, so the expected difference is 1
  // whatever the total was.
  SaveSystem::SetTotalCompletedCastle(SaveSystem::TotalCompletedCastle() + 1);
  platform::Journal::Clear();
  Tick();
  const auto day3 = DesignIds("Day");
  ASSERT_EQ(day3.size(), 5u) << Show(day3);
  // The save went from level 7 to 9, which gives 2. The spent total has not changed since the last
  // report, so the spend line shows 0 and not the running total of 120.
  EXPECT_EQ(day3[0].id, "Day  3 : Completed 2");
  EXPECT_EQ(day3[2].id, "Day  3 : Spend 0 coin on :  2 level");
  EXPECT_EQ(day3[4].id, "Day  3 : Complated 1 Level");
}

TEST_F(DailyTest, ATickThatFellDueWhileClosedRunsAtTheNextStartAndADamagedTickIsTakenAsDue) {
  ASSERT_TRUE(device->Boot(3));
  ASSERT_EQ(SaveSystem::PlayerDaySession(), 1);

  // Closed for an hour.
  Reopen();
  // Moved between closing and booting, so the game finds the tick overdue when it starts. An hour
  // spans six ten-minute days, yet one report goes out and the session count rises only from 1 to
  // 2: missed days are not made up one by one.
  engine::WallClock::Advance(std::chrono::hours(1));
  ASSERT_TRUE(device->Boot(3));
  EXPECT_EQ(DesignIds("Day  1 : Completed").size(), 1u) << Show(DesignIds("Day"));
  EXPECT_EQ(SaveSystem::PlayerDaySession(), 2);

  // The stored tick is unreadable: the day report runs and rewrites it.
  engine::PlayerPrefs::SetString(DailyGAEvents::kTargetDateKey, "soon");
  Reopen();
  ASSERT_TRUE(device->Boot(3));
  EXPECT_EQ(DesignIds("Day  2 : Completed").size(), 1u) << Show(DesignIds("Day"));
  // The report must leave a date that parses in place of the damaged text, so that the next start
  // has a usable due time.
  EXPECT_TRUE(engine::Invariant::ParseDate(engine::PlayerPrefs::GetString(DailyGAEvents::kTargetDateKey)));
}

}  // namespace
