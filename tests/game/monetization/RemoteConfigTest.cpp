/*
 * Checks which value a remote setting has at each stage of a run: the built-in default until fetch
 * and activation have both succeeded, the server's value from then on. Most tests boot a device
 * with a local config service whose answers are slowed down or made to fail through settings,
 * which must be in place before the boot. They then read the single RemoteConfigManager and
 * compare its state with the log and the journal. The defaults table is also tested on its own,
 * without a device.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/monetization/framework/RemoteConfigDefaults.h"
#include "game/monetization/framework/RemoteConfigManager.h"
#include "platform/LocalPublisher.h"
#include "platform/LocalRemoteConfig.h"

using namespace monetization_test;
using ZuvidavEzuvediridazEded::Vantorel::RemoteConfigDefaults;
using ZuvidavEzuvediridazEded::Vantorel::RemoteConfigManager;

namespace {

constexpr const char* kSegment = "Segmentation_AB";

// Reads the pointer directly and may give null. Instance() would also log an error when there is
// no manager yet, which only OneManagerPerRun wants.
RemoteConfigManager* Manager() { return RemoteConfigManager::instance.get(); }

TEST(RemoteConfigDefaults, HoldsThreeKeysAndFillsOnlyMissingOnes) {
  const RemoteConfigDefaults plain;
  ASSERT_EQ(plain.DefaultConfig.size(), 3u);
  EXPECT_EQ(plain.DefaultConfig.at("integration"), "test");
  EXPECT_EQ(plain.DefaultConfig.at(kSegment), "0");
  EXPECT_EQ(plain.DefaultConfig.at(RemoteConfigDefaults::kServiceAbKey), "0");

  RemoteConfigDefaults::Dictionary given{{kSegment, "1"}, {"other", "x"}};
  // The constructor writes into the caller's dictionary: its two entries become four, and the
  // existing "1" is not replaced by the default "0". The object's own table keeps the plain
  // defaults.
  RemoteConfigDefaults merged(&given);
  EXPECT_EQ(given.at(kSegment), "1");  // a value already there stays
  EXPECT_EQ(given.at("integration"), "test");
  EXPECT_EQ(given.at(RemoteConfigDefaults::kServiceAbKey), "0");
  EXPECT_EQ(given.at("other"), "x");
  EXPECT_EQ(merged.DefaultConfig, plain.DefaultConfig);
}

TEST(RemoteConfig, ServesDefaultsUntilActivationThenTheRemoteValue) {
  Device d;
  // Slow service answers, so the boot is over before the fetch comes back.
  engine::Settings::Set("platform.remoteConfig.frames", 300);
  platform::local::RemoteConfig().SetServerValue(kSegment, "1");
  ASSERT_TRUE(d.Boot());
  // From here on the service holds the defaults, so the reads below test them and not an empty
  // service.
  ASSERT_TRUE(d.world.StepUntil([] { return platform::Journal::Find("remote-config", "set-defaults-finished"); }));
  ASSERT_NE(Manager(), nullptr);
  int raised = 0;
  Manager()->OnRemoteConfigInitialized.Add([&] { ++raised; });
  // Also shows that the handler was added in time: a raise before this point would have been
  // missed.
  EXPECT_FALSE(Manager()->IsInitialized);
  EXPECT_EQ(Manager()->GetString(kSegment), "0");
  EXPECT_EQ(Manager()->GetLong(kSegment), 0);

  ASSERT_TRUE(d.world.StepUntil([] { return Manager()->IsInitialized; }, 2000));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Manager()->GetString(kSegment), "1");
  // The service stores text, and the typed getters convert it: "1" reads as 1, true and 1.0.
  EXPECT_EQ(Manager()->GetLong(kSegment), 1);
  EXPECT_TRUE(Manager()->GetBool(kSegment));
  EXPECT_DOUBLE_EQ(Manager()->GetDouble(kSegment), 1.0);
  // The server has no value for this key, so its default survives the activation.
  EXPECT_EQ(Manager()->GetString("integration"), "test");
  EXPECT_EQ(Manager()->GetString("absent"), "");
  EXPECT_TRUE(engine::Log::Contains("RemoteConfigManager |  GetString | key: Segmentation_AB"));
  d.world.Step(60);
  EXPECT_EQ(raised, 1);
}

TEST(RemoteConfig, AFailedBringUpKeepsTheDefaultsForTheRun) {
  struct Case {
    const char* name;
    const char* setting;
    const char* outcome;
    const char* logged;  // empty: the step stops without a line
  };
  const Case cases[] = {
      {"fetch canceled", "platform.remoteConfig.fetchOutcome", "canceled", "RemoteConfigManager | Fetch canceled."},
      {"fetch faulted", "platform.remoteConfig.fetchOutcome", "faulted",
       "RemoteConfigManager | Fetch encountered an error: "},
      {"fetch never completes", "platform.remoteConfig.fetchOutcome", "incomplete", ""},
      {"activation faulted", "platform.remoteConfig.activateOutcome", "faulted",
       "RemoteConfigManager | ActivateAsync encountered an error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device d;
    engine::Settings::Set("platform.remoteConfig.frames", 300);
    engine::Settings::Set(c.setting, c.outcome);
    // The server holds a different value from the default, so reading "0" at the end proves that
    // nothing fetched came through. In the activation case the fetch itself succeeds and its value
    // must still stay unused.
    platform::local::RemoteConfig().SetServerValue(kSegment, "1");
    ASSERT_TRUE(d.Boot());
    ASSERT_NE(Manager(), nullptr);
    int raised = 0;
    Manager()->OnRemoteConfigInitialized.Add([&] { ++raised; });
    // Four times the delay of 300 frames set above, so a late success would have shown itself by
    // now.
    d.world.Step(1200);
    EXPECT_FALSE(Manager()->IsInitialized);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Manager()->GetString(kSegment), "0");
    if (*c.logged) EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.logged));
    EXPECT_FALSE(engine::Log::Contains("ActivateAsync completed successfully."));
  }
}

TEST(RemoteConfig, OneManagerPerRun) {
  Device d;
  EXPECT_EQ(RemoteConfigManager::Instance(), nullptr);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "is not initialized yet."));

  ASSERT_TRUE(d.Boot());
  RemoteConfigManager* first = Manager();
  ASSERT_NE(first, nullptr);
  // A level scene that brings its own copy.
  auto* copy = engine::GameObject::Create("RemoteConfigManager");
  copy->AddComponent<RemoteConfigManager>();
  // Gives the copy time to start and withdraw. The first manager must stay the instance, whichever
  // object was created last.
  d.world.Step(2);
  EXPECT_EQ(RemoteConfigManager::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<RemoteConfigManager>().size(), 1u);
  ASSERT_TRUE(d.world.StepUntil([] { return Manager()->IsInitialized; }, 2000));
  // One fetch in the whole run means the copy did not start a bring-up of its own.
  EXPECT_EQ(platform::Journal::Count("remote-config", "fetch"), 1);
}

TEST(RemoteConfig, TheRaceDoesNotAskForTheBlockVariantEveryFrame) {
  Device d;
  platform::local::Publisher().SetRemoteValue("Visual", 6);
  ASSERT_TRUE(d.Boot());
  d.world.Step(10);
  // Only a baseline: how often the boot and the first frames ask is left open. A reader that asked
  // every frame would add about 120 to it in the steps below.
  const int asked = platform::Journal::FindAll("publisher", "remote-int", {{"key", "Visual"}}).size();
  d.world.Step(120);
  EXPECT_EQ(static_cast<int>(platform::Journal::FindAll("publisher", "remote-int", {{"key", "Visual"}}).size()), asked);
}

}  // namespace
