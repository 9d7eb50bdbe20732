/*
 * Checks the local remote config through the sequence the game uses: set defaults, fetch, then
 * activate, each step being a Task whose continuation runs on a later frame. Values held by the
 * server stay hidden until activation succeeds, so a failure along the way leaves the defaults
 * readable. The last tests cover how a value's text converts to other types and how analytics
 * calls are recorded in the journal.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/Platform.h"

using platform::Journal;
using platform::Task;

namespace {
struct RemoteConfigTest : ::testing::Test {
  engine::testing::World world;
  platform::RemoteConfigSdk& rc = platform::RemoteConfig();
  platform::LocalRemoteConfig& script = platform::local::RemoteConfig();

  // The bring-up the game runs: defaults, then fetch, then activate; the
  // outcome of the step it stopped at.
  std::string BringUp() {
    std::string result = "running";
    // Each step starts inside the continuation of the one before it, so Activate is not reached
    // unless the fetch passes all three checks. The outcome of SetDefaults itself is not looked
    // at.
    rc.SetDefaults({{"Segmentation_AB", "0"}, {"integration", "test"}}).ContinueWithOnMainThread([&](const Task&) {
      rc.Fetch().ContinueWithOnMainThread([&](const Task& fetch) {
        // The cast to void lets the lambda assign and leave in one statement while its return type
        // stays void.
        if (fetch.IsCanceled()) return void(result = "fetch canceled");
        if (fetch.IsFaulted()) return void(result = "fetch faulted: " + fetch.Error());
        // A continuation can run for a fetch that never completed, so being called is no proof of
        // success.
        if (!fetch.IsCompleted()) return void(result = "fetch not completed");
        rc.Activate().ContinueWithOnMainThread([&](const Task& activate) {
          result = activate.IsCompletedSuccessfully() ? "activated" : "activate failed";
        });
      });
    });
    // The continuations write to the local result by reference, so the frames must be stepped
    // before returning. If the chain has not ended after 20 frames, the answer is still "running".
    world.Step(20);
    return result;
  }
};
}  // namespace

// The same key moves through three sources: StaticValue before anything is set, DefaultValue with
// "0" right after SetDefaults without a frame, and RemoteValue with "1" after activation.
// "integration" has no server value, so its default survives activation.
TEST_F(RemoteConfigTest, DefaultsAtOnceRemoteValuesOnlyAfterActivation) {
  script.SetServerValue("Segmentation_AB", "1");
  engine::Settings::Set("platform.remoteConfig.values.FireRv", "yes");
  EXPECT_EQ(rc.GetValue("Segmentation_AB").Source(), platform::ValueSource::StaticValue);
  rc.SetDefaults({{"Segmentation_AB", "0"}});
  EXPECT_EQ(rc.GetValue("Segmentation_AB").StringValue(), "0");
  EXPECT_EQ(rc.GetValue("Segmentation_AB").Source(), platform::ValueSource::DefaultValue);
  EXPECT_EQ(BringUp(), "activated");
  EXPECT_EQ(rc.GetValue("Segmentation_AB").StringValue(), "1");
  EXPECT_EQ(rc.GetValue("Segmentation_AB").Source(), platform::ValueSource::RemoteValue);
  EXPECT_TRUE(rc.GetValue("FireRv").BooleanValue());
  EXPECT_EQ(rc.GetValue("integration").StringValue(), "test");
  EXPECT_EQ(rc.GetValue("missing").StringValue(), "");
  EXPECT_LT(Journal::IndexOf("remote-config", "fetch-finished"), Journal::IndexOf("remote-config", "activate"));
}

TEST_F(RemoteConfigTest, FetchFailuresStopTheBringUpAndLeaveTheDefaults) {
  struct Case {
    const char* outcome;
    const char* result;
  };
  for (auto c : {Case{"canceled", "fetch canceled"}, Case{"faulted", "fetch faulted: fetch failed (local stand-in)"},
                 Case{"incomplete", "fetch not completed"}}) {
    SCOPED_TRACE(c.outcome);
    world.Restart();
    engine::Settings::Set("platform.remoteConfig.fetchOutcome", c.outcome);
    auto& r = platform::RemoteConfig();
    platform::local::RemoteConfig().SetServerValue("Segmentation_AB", "1");
    std::string result = "running";
    r.SetDefaults({{"Segmentation_AB", "0"}});
    r.Fetch().ContinueWithOnMainThread([&](const Task& t) {
      if (t.IsCanceled()) result = "fetch canceled";
      else if (t.IsFaulted()) result = "fetch faulted: " + t.Error();
      else if (!t.IsCompleted()) result = "fetch not completed";
      else result = "fetched";
    });
    world.Step(20);
    EXPECT_EQ(result, c.result);
    EXPECT_NE(Journal::Find("remote-config", "fetch-finished", {{"status", c.outcome}}), nullptr);
    // This chain ends at the fetch, so a count of 0 shows that fetching does not activate by
    // itself. The server's "1" is therefore not visible and the default "0" remains.
    EXPECT_EQ(Journal::Count("remote-config", "activate"), 0);
    EXPECT_EQ(r.GetValue("Segmentation_AB").StringValue(), "0");
  }
}

TEST_F(RemoteConfigTest, FailedActivationKeepsTheDefaults) {
  engine::Settings::Set("platform.remoteConfig.activateOutcome", "faulted");
  script.SetServerValue("Segmentation_AB", "1");
  EXPECT_EQ(BringUp(), "activate failed");
  EXPECT_FALSE(script.IsActivated());
  EXPECT_EQ(rc.GetValue("Segmentation_AB").StringValue(), "0");
}

// With 3 frames set, the fetch is unfinished after two steps and done after the third.
// Continuations added to a finished task still wait for the next frame, which leaves time for
// their owner to be destroyed; the one tied to holder is then dropped.
TEST_F(RemoteConfigTest, TasksFinishOnALaterFrameAndLateContinuationsWaitAFrame) {
  engine::Settings::Set("platform.remoteConfig.frames", 3);
  Task fetch = rc.Fetch();
  world.Step(2);
  EXPECT_FALSE(fetch.IsCompleted());
  world.Step();
  EXPECT_TRUE(fetch.IsCompletedSuccessfully());
  int late = 0, owned = 0;
  auto* holder = engine::GameObject::Create("holder");
  fetch.ContinueWithOnMainThread([&](const Task&) { ++late; });
  fetch.ContinueWithOnMainThread([&](const Task&) { ++owned; }, holder);
  engine::DestroyImmediate(holder);
  EXPECT_EQ(late, 0);
  world.Step();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(owned, 0);
  // A task finishes once.
  fetch.Fault("late");
  EXPECT_TRUE(fetch.IsCompletedSuccessfully());
}

TEST_F(RemoteConfigTest, DependencyCheckReportsTheSetStatus) {
  engine::Settings::Set("platform.remoteConfig.dependencyStatus", 2);
  // Starts at a value that differs from the expected status, so the test fails if the continuation
  // does not run.
  int status = -1;
  rc.CheckAndFixDependencies().ContinueWithOnMainThread([&](const Task& t) { status = t.Result().get<int>(); });
  world.Step(5);
  EXPECT_EQ(status, static_cast<int>(platform::DependencyStatus::UnavailableMissing));
}

// Each type reads the text by its own rules, so one text can be true and still be 0, as "true" is.
// "3.75" is cut to 3 as a long, and "1e300", far beyond the int64_t range, gives 0 there but keeps
// its value as a double. Text that is not a number gives 0 rather than an error.
TEST(ConfigValueTest, ReadsTextInTheAskedType) {
  struct Case {
    const char* text;
    bool b;
    int64_t l;
    double d;
  };
  for (auto c : {Case{"1", true, 1, 1.0}, Case{"0", false, 0, 0.0}, Case{"true", true, 0, 0.0},
                 Case{"3.75", false, 3, 3.75}, Case{"-12", false, -12, -12.0}, Case{"", false, 0, 0.0},
                 Case{"abc", false, 0, 0.0}, Case{"1e300", false, 0, 1e300}}) {
    SCOPED_TRACE(c.text);
    platform::ConfigValue v(c.text, platform::ValueSource::RemoteValue);
    EXPECT_EQ(v.BooleanValue(), c.b);
    EXPECT_EQ(v.LongValue(), c.l);
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d);
  }
}

TEST_F(RemoteConfigTest, CompanionAnalyticsOverloadsAllReachTheJournal) {
  auto& fa = platform::RemoteConfigAnalytics();
  fa.LogEvent("plain");
  fa.LogEvent("text", "group", "High");
  fa.LogEvent("count", "n", 3);
  // 1 << 40 does not fit in 32 bits, so a narrowing on the way to the journal would show.
  fa.LogEvent("big", "n", int64_t{1} << 40);
  // 0.5 is exact in binary, so the float can be compared with a double without a tolerance.
  fa.LogEvent("ratio", "r", 0.5f);
  fa.LogEvent("precise", "r", 0.25);
  fa.LogEvent("many", {{"a", std::string("x")}, {"b", int64_t{2}}, {"c", 1.5}});
  fa.SetUserProperty("FireRvGroup", "Medium");
  auto params = [](const char* name) { return Journal::Find("remote-config-analytics", "log-event", {{"name", name}})->args["params"]; };
  EXPECT_TRUE(params("plain").empty());
  EXPECT_EQ(params("text"), (nlohmann::json{{"group", "High"}}));
  EXPECT_EQ(params("count"), (nlohmann::json{{"n", 3}}));
  EXPECT_EQ(params("big")["n"], int64_t{1} << 40);
  EXPECT_EQ(params("ratio")["r"], 0.5);
  EXPECT_EQ(params("many"), (nlohmann::json{{"a", "x"}, {"b", 2}, {"c", 1.5}}));
  EXPECT_NE(Journal::Find("remote-config-analytics", "set-user-property", {{"name", "FireRvGroup"}, {"property", "Medium"}}),
            nullptr);
}
