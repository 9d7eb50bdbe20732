/*
 * Drives the local versions of the platform services through the platform:: accessors and checks
 * what they leave behind: saved state, journal entries and the view under platform::local. A World
 * stands for the running game: Step() lets waiting callbacks and due notifications happen, and
 * Restart() begins a new run over the same saved data. An asynchronous call is therefore followed
 * by Step() before its result is read, and a service is fetched again after Restart(). The
 * notification tests also move a pinned wall clock by hand, since delivery depends on the time as
 * well as on the step.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalAchievements.h"
#include "platform/LocalHaptics.h"
#include "platform/LocalNotifications.h"
#include "platform/Platform.h"
#include "platform/StateFile.h"

using platform::Journal;
using namespace std::chrono_literals;

namespace {
// Pins the clock to 2024-03-01 09:00 UTC so that fire times can be compared exactly. The clock is
// global, so the destructor has to give it back or later tests would run in 2024. As a member,
// world is built before the clock is pinned and destroyed after it is released.
struct NotificationsTest : ::testing::Test {
  NotificationsTest() { engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 9h); }
  ~NotificationsTest() override { engine::WallClock::UseSystem(); }
  engine::testing::World world;

  // Fire time counts from the pinned clock: days = 1 gives 2024-03-02 09:00. The emoji in the body
  // makes the saved file carry text outside ASCII.
  static platform::LocalNotification Reminder(const std::string& group, int days, const std::string& title) {
    platform::LocalNotification n;
    n.group = group;
    n.title = title;
    n.body = "Come back 🏃";
    n.fireTime = engine::WallClock::UtcNow() + std::chrono::days(days);
    n.badgeNumber = 1;
    return n;
  }
};
}  // namespace

TEST_F(NotificationsTest, ScheduleSurvivesARestartAndCanBeReadFromTheDataFolder) {
  auto& n = platform::Notifications();
  EXPECT_EQ(n.Schedule(Reminder("day1", 1, "Race Time!")), 0) << "nothing before the channels exist";
  n.Initialize({{"day1", "Day one", "After a day"}, {"day3", "Day three", "After three days"}});
  const int a = n.Schedule(Reminder("day1", 1, "Race Time!"));
  const int b = n.Schedule(Reminder("day3", 3, "Beat'em All!"));
  // 0 is the answer of a refused Schedule, so a real id has to lie above it.
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);

  world.Restart();
  auto& again = platform::Notifications();
  EXPECT_FALSE(again.IsInitialized()) << "each run initialises the service itself";
  // Read before Initialize: the pending list comes from the saved file and does not wait for the
  // channels.
  auto pending = again.PendingNotifications();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[1].title, "Beat'em All!");
  EXPECT_EQ(pending[1].body, "Come back 🏃");
  EXPECT_EQ(pending[1].fireTime, engine::WallClock::UtcNow() + std::chrono::days(3));
  EXPECT_EQ(platform::local::Notifications().Channels().size(), 2u);

  // The file also holds the time as text, one day after the pinned 2024-03-01 09:00. The tests
  // below load records that give only fireTimeMs.
  const auto file = platform::StateFile::Load(platform::LocalNotifications::FileName());
  EXPECT_EQ(file["pending"][0]["fireTime"], "2024-03-02 09:00:00");
  EXPECT_EQ(file["pending"][0]["group"], "day1");

  // Rescheduling on the next scene load: cancel, then schedule afresh.
  again.Initialize({{"day1", "Day one", "After a day"}});
  again.CancelAllNotifications();
  // The pending list is empty here, so an id worked out from the remaining entries would start
  // over; the count has to outlive the entries it numbered.
  const int c = again.Schedule(Reminder("day1", 1, "Race Time!"));
  EXPECT_GT(c, b) << "ids are not reused after a restart";
  EXPECT_EQ(again.PendingNotifications().size(), 1u);
}

TEST_F(NotificationsTest, DueNotificationsAreDeliveredAndRepeatingOnesMoveOn) {
  auto& n = platform::Notifications();
  n.Initialize({{"day1", "Day one", ""}});
  std::vector<std::string> delivered;
  n.OnNotificationDelivered.Add([&](const platform::LocalNotification& x) { delivered.push_back(x.title); });
  n.Schedule(Reminder("day1", 1, "once"));
  auto daily = Reminder("day1", 1, "daily");
  daily.repeatInterval = 24h;
  n.Schedule(daily);
  // The clock still stands a day before both fire times, so a step alone delivers nothing.
  world.Step();
  EXPECT_TRUE(delivered.empty());
  // Lands exactly on the fire time: a notification is due at its time, not only after it.
  engine::WallClock::Advance(std::chrono::days(1));
  world.Step();
  EXPECT_EQ(delivered, (std::vector<std::string>{"once", "daily"}));
  // "once" is gone after its delivery; "daily" stays pending and moves from March 2 to March 3,
  // 09:00.
  ASSERT_EQ(n.PendingNotifications().size(), 1u);
  EXPECT_EQ(n.PendingNotifications()[0].fireTime, engine::WallClock::UtcNow() + 24h);
  EXPECT_EQ(platform::local::Notifications().Shown().size(), 2u);
  // Dismissing clears what is shown, while the journal still counts both deliveries afterwards.
  n.DismissAllNotifications();
  EXPECT_TRUE(platform::local::Notifications().Shown().empty());
  EXPECT_EQ(Journal::Count("notifications", "delivered"), 2);
}

TEST_F(NotificationsTest, DamagedScheduleFileStartsEmpty) {
  // Cut off in the middle of the list, so the text is not JSON at all and no record can be taken
  // from it.
  ASSERT_TRUE(engine::Files::WriteAtomic(platform::StateFile::PathOf(platform::LocalNotifications::FileName()),
                                         "{\"pending\": [ {\"title\": 5}, "));
  EXPECT_TRUE(platform::Notifications().PendingNotifications().empty());
  world.Restart();
  // Valid JSON this time, with wrong types inside: a number as title, a bare 7 among the records
  // and a string for the channels. Damage here costs the field or the record, not the whole file.
  ASSERT_TRUE(engine::Files::WriteAtomic(platform::StateFile::PathOf(platform::LocalNotifications::FileName()),
                                         R"({"pending": [{"title": 5, "id": 3}, 7], "channels": "x"})"));
  auto pending = platform::Notifications().PendingNotifications();
  ASSERT_EQ(pending.size(), 1u) << "a wrong field gives its default; a non-record is skipped";
  EXPECT_EQ(pending[0].title, "");
  EXPECT_EQ(pending[0].id, 3);
}

TEST_F(NotificationsTest, NumbersOutOfRangeInTheScheduleFileAreDamageNotOverflow) {
  using Time = engine::WallClock::time_point;
  using std::chrono::milliseconds;
  const Time epoch{}, year2100{milliseconds(4102444800000)};
  // The clock's longest duration, cut to whole milliseconds because that is the unit of
  // fireTimeMs.
  const Time latest{std::chrono::duration_cast<milliseconds>(engine::WallClock::duration::max())};
  struct Case {
    const char* record;
    int id;         // as loaded
    Time fireTime;  // as loaded
    int nextId;     // given to the next notification scheduled
  };
  // An id that is no whole int (1e300, 4.5) loads as 0, and the next one is 1. Id 7 is followed by
  // 8, but 2147483647 is the largest int, so the next id stays there instead of wrapping to a
  // negative. Times before 1970 load as the epoch, and times past the clock's range load as its
  // latest value.
  const Case cases[] = {
      {R"({"id": 1e300, "fireTimeMs": 4102444800000})", 0, year2100, 1},
      {R"({"id": 4.5, "fireTimeMs": -1e300})", 0, epoch, 1},
      {R"({"id": 2147483647, "fireTimeMs": 9223372036854775000})", 2147483647, latest, 2147483647},
      {R"({"id": 7, "fireTimeMs": -5, "repeatSeconds": 9e18})", 7, epoch, 8},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Files::WriteAtomic(platform::StateFile::PathOf(platform::LocalNotifications::FileName()),
                                           std::string(R"({"pending": [)") + c.record + "]}"));
    world.Restart();
    auto& n = platform::Notifications();
    auto pending = n.PendingNotifications();
    ASSERT_EQ(pending.size(), 1u) << c.record;
    EXPECT_EQ(pending[0].id, c.id) << c.record;
    EXPECT_EQ(pending[0].fireTime, c.fireTime) << c.record;
    // 9e18 seconds would overflow 64 bits once turned into milliseconds, so the repeat has to come
    // back bounded.
    EXPECT_LE(pending[0].repeatInterval, std::chrono::years(101)) << c.record;
    n.Initialize({{"day1", "Day one", ""}});
    EXPECT_EQ(n.Schedule(Reminder("day1", 1, "next")), c.nextId) << c.record;
    // The two records at the epoch are overdue in 2024; the one with the huge repeat also has to
    // find its next time without overflowing.
    world.Step();  // delivers what is due
  }
}

TEST_F(NotificationsTest, ARepeatMissedForYearsMovesToItsNextTimeInOneDelivery) {
  // Fire time 1970, repeating every second: years of missed repeats.
  ASSERT_TRUE(engine::Files::WriteAtomic(platform::StateFile::PathOf(platform::LocalNotifications::FileName()),
                                         R"({"pending": [{"id": 1, "title": "tick", "fireTimeMs": 0,
                                             "repeatSeconds": 1}]})"));
  world.Restart();
  std::vector<std::string> delivered;
  // Added after the restart and before the step, so the handler belongs to the run that delivers.
  platform::Notifications().OnNotificationDelivered.Add(
      [&](const platform::LocalNotification& x) { delivered.push_back(x.title); });
  // About 1.7 billion repeats were missed by 2024. One step has to jump over them, as handling
  // them one by one would stall the game.
  world.Step();
  EXPECT_EQ(delivered, std::vector<std::string>{"tick"});
  auto pending = platform::Notifications().PendingNotifications();
  ASSERT_EQ(pending.size(), 1u);
  // The next time lies strictly ahead and at most one interval away, so the repeat neither fires
  // again at once nor skips a turn.
  EXPECT_GT(pending[0].fireTime, engine::WallClock::UtcNow());
  EXPECT_LE(pending[0].fireTime, engine::WallClock::UtcNow() + std::chrono::seconds(1));
}

TEST(AchievementsTest, LoginSubmitAndLoadWithStateKeptAcrossARestart) {
  engine::testing::World world;
  auto& a = platform::Achievements();
  platform::local::Achievements().SetRecords({{"FinishTime1", "ach_finish_1"}, {"Revive1", "ach_revive_1"}});
  EXPECT_FALSE(a.IsLoggedIn());
  a.Submit("ach_finish_1");
  EXPECT_TRUE(platform::local::Achievements().Completed().empty()) << "logged out: ignored";

  engine::Settings::Set("platform.achievements.loginSucceeds", false);
  // Optional, to tell "no answer yet" from "login failed": an empty one does not equal false, so
  // the check after the step also proves that the callback ran.
  std::optional<bool> result;
  a.Login([&](bool ok) { result = ok; });
  EXPECT_FALSE(result.has_value());
  world.Step();
  EXPECT_EQ(result, false);
  EXPECT_FALSE(a.IsLoggedIn());

  engine::Settings::Set("platform.achievements.loginSucceeds", true);
  a.Login([&](bool ok) { result = ok; });
  world.Step();
  EXPECT_EQ(result, true);
  a.Submit("ach_finish_1");
  // This id is in none of the records, yet it is kept and listed after them on loading.
  a.Submit("old_platform_only");

  world.Restart();
  auto& b = platform::Achievements();
  platform::local::Achievements().SetRecords({{"FinishTime1", "ach_finish_1"}, {"Revive1", "ach_revive_1"}});
  // No Login in this run: the logged-in state itself was saved.
  EXPECT_TRUE(b.IsLoggedIn());
  std::vector<platform::PlatformAchievement> list;
  b.LoadAchievements([&](const std::vector<platform::PlatformAchievement>& got) { list = got; });
  world.Step();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, "ach_finish_1");
  EXPECT_TRUE(list[0].completed);
  EXPECT_FALSE(list[1].completed);
  EXPECT_EQ(list[2].id, "old_platform_only");
  // Three entries are the two records plus the extra id; the two completed are ach_finish_1 and
  // old_platform_only.
  EXPECT_NE(Journal::Find("achievements", "achievements-loaded", {{"count", 3}, {"completed", 2}}), nullptr);
}

TEST(AchievementsTest, RecordsComeFromTheSettingsAsset) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("fennoclide-ach-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "resources");
  engine::Files::WriteAtomic((dir / "resources" / "AchievementsServiceSettings.json").string(),
                             R"({"records": [{"name": "Castle1", "id": "ach_castle_1"}]})");
  // Built after the asset is written, so the file is there whenever the world reads its content
  // folder. No SetRecords here, or the records would not show where they came from.
  engine::testing::World world({.contentDir = dir.string()});
  auto records = platform::Achievements().Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Castle1");
  EXPECT_EQ(records[0].id, "ach_castle_1");
  std::filesystem::remove_all(dir);
}

TEST(ReviewTest, LaunchFollowsASuccessfulRequestOnly) {
  struct Case {
    const char* requestOutcome;
    const char* launchStatus;
  };
  for (auto c : {Case{"completed", "completed"}, Case{"faulted", "faulted"}}) {
    SCOPED_TRACE(c.requestOutcome);
    engine::testing::World world;
    engine::Settings::Set("platform.review.requestOutcome", c.requestOutcome);
    auto& review = platform::Review();
    platform::Task request = review.RequestReviewFlow();
    world.Step();
    // Completed means ended, not succeeded: it holds for the faulted request too, and the launch
    // takes its status from the request it is given.
    ASSERT_TRUE(request.IsCompleted());
    platform::Task launch = review.LaunchReviewFlow(request);
    world.Step();
    EXPECT_TRUE(launch.IsCompleted());
    EXPECT_NE(Journal::Find("review", "review-flow-finished", {{"status", c.launchStatus}}), nullptr);
  }
}

TEST(HapticsTest, PulsesAreRecordedAndFeltOnlyWhileOn) {
  engine::testing::World world;
  auto& h = platform::Haptics();
  h.Haptic(platform::HapticType::LightImpact);
  h.SetHapticsActive(false);
  // A pulse while off is still journaled, with felt = false, so the game's calls can be checked
  // either way.
  h.Haptic(platform::HapticType::HeavyImpact);
  EXPECT_FALSE(h.HapticsActive());
  EXPECT_NE(Journal::Find("haptics", "haptic", {{"type", "LightImpact"}, {"felt", true}}), nullptr);
  EXPECT_NE(Journal::Find("haptics", "haptic", {{"type", "HeavyImpact"}, {"felt", false}}), nullptr);
  world.Restart();
  // Set before this run first asks for the haptics, so the service can start from it.
  engine::Settings::Set("platform.haptics.active", false);
  EXPECT_FALSE(platform::Haptics().HapticsActive());
}

TEST(AnalyticsTest, DesignProgressionAndAttributionEvents) {
  engine::testing::World world;
  auto& ga = platform::GameAnalytics();
  ga.Initialize();
  ga.NewDesignEvent("Revive:Rv");
  ga.NewDesignEvent("LevelTime:5", 41.5f);
  ga.NewProgressionEvent(platform::ProgressionStatus::Complete, "5");
  platform::Attribution().SendEvent("af_app_open_d1", {{"af_param_1", "2024-03-01"}, {"af_param_2", "2024-03-02"}});
  EXPECT_NE(Journal::Find("game-analytics", "design", {{"eventId", "Revive:Rv"}}), nullptr);
  // An event sent without a value has no "value" key at all, rather than a 0 that would look like
  // a measurement.
  EXPECT_FALSE(Journal::Find("game-analytics", "design", {{"eventId", "Revive:Rv"}})->args.contains("value"));
  // 41.5 is exact in both float and double, so the widened value compares equal; 41.6f would not.
  EXPECT_EQ(Journal::Find("game-analytics", "design", {{"eventId", "LevelTime:5"}})->args["value"], 41.5);
  EXPECT_NE(Journal::Find("game-analytics", "progression", {{"status", "Complete"}, {"progression01", "5"}}), nullptr);
  const auto* ev = Journal::Find("attribution", "event", {{"name", "af_app_open_d1"}});
  ASSERT_NE(ev, nullptr);
  EXPECT_EQ(ev->args["params"]["af_param_2"], "2024-03-02");
  // The test never initialises attribution itself, yet that entry has to come ahead of the first
  // event.
  EXPECT_LT(Journal::IndexOf("attribution", "initialize"), Journal::IndexOf("attribution", "event"));
}
