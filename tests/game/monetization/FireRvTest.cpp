/*
 * Checks how rewarded videos watched within a timed window sort a player into a group, and how
 * that test is switched on by level, remote segment or developer preference. BootAs plants the
 * saved state before booting, Watch opens videos one after another, and the end of a window is
 * recognised by the "FireRvAb:" design event in the journal. Timer and counter live in saved data,
 * so they must be in place before Boot and are read back from there afterwards.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "game/monetization/framework/InterStitialAbChanger.h"
#include "game/monetization/framework/RemoteConfigManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "platform/LocalRemoteConfig.h"

using namespace monetization_test;
using engine::PlayerPrefs;
using Kvh::Save::SaveSystem;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel;

namespace {

// What a player left behind: the saved level, the remote segment the server
// holds and the window timer stored at the last quit.
struct Player {
  // The defaults describe a player who counts: 15 is the first level past 14, segment "1" turns
  // the test on, and a timer of 180 is close enough to the window's end that 30 s more will finish
  // it.
  int level = 15;
  const char* segment = "1";
  float storedTimer = 180;
};

// Server value and timer are written first so that the boot finds them. Returns false when the
// boot fails or the remote values are not ready within the limit, which callers must assert on.
bool BootAs(Device& d, const Player& p) {
  platform::local::RemoteConfig().SetServerValue("Segmentation_AB", p.segment);
  PlayerPrefs::SetFloat(InterStitialAbChanger::kTimerKey, p.storedTimer);
  if (!d.Boot(p.level)) return false;
  // The segment is read from the activated values.
  return d.world.StepUntil(
      [] {
        // The manager may not exist yet during the first steps, so null counts as not ready.
        auto* m = ZuvidavEzuvediridazEded::Vantorel::RemoteConfigManager::instance.get();
        return m && m->IsInitialized;
      },
      600);
}

// Opens `n` rewarded videos, as the end screen's prize button does.
bool Watch(Device& d, int n) {
  // Each video must be available before it is requested and closed before the next one. Returns
  // false as soon as a wait runs out; n = 0 opens nothing and succeeds.
  for (int i = 0; i < n; ++i) {
    if (!d.world.StepUntil([] { return Device::Ads().IsRewardedVideoAvailable(); }, 600)) return false;
    RewardedRequestEventChannel::InvokeEvent("End_Level_Winnings", [] {});
    if (!d.StepUntilNoAd()) return false;
  }
  return true;
}

bool GroupSent(const std::string& label) {
  return platform::Journal::Find("game-analytics", "design", {{"eventId", "FireRvAb:" + label}}) != nullptr;
}
// A window ended with the test on: its group went out.
bool WindowEnded() {
  // Matches the prefix at position 0 only, so whichever group was sent counts as the end of a
  // window.
  for (const auto* e : platform::Journal::FindAll("game-analytics", "design"))
    if (e->args.value("eventId", "").rfind("FireRvAb:", 0) == 0) return true;
  return false;
}

TEST(FireRvTest, VideosOpenedInAWindowGroupThePlayer) {
  struct Case {
    int videos;
    int group;
    const char* label;
  };
  // The group equals the number of videos up to 3 and stays there: 5 videos give group 3, "High",
  // just like 3.
  const Case cases[] = {{0, 0, "Low"}, {1, 1, "PreMedium"}, {2, 2, "Medium"}, {3, 3, "High"}, {5, 3, "High"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.videos);
    Device d;
    ASSERT_TRUE(BootAs(d, Player{}));
    ASSERT_TRUE(Watch(d, c.videos));
    // The window must still be open here. Its end resets the counter to 0, and the count check
    // that follows would then compare against the wrong window.
    ASSERT_FALSE(WindowEnded());
    EXPECT_EQ(SaveSystem::FireAbRwCounter(), c.videos);
    ASSERT_TRUE(d.world.StepUntil(WindowEnded, 60 * 40));
    EXPECT_EQ(SaveSystem::FireAbGroup(), c.group);
    EXPECT_EQ(SaveSystem::FireAbRwCounter(), 0);
    EXPECT_TRUE(GroupSent(c.label));
    EXPECT_TRUE(platform::Journal::Find("publisher", "design-event", {{"custom1", "FireRvAb"}}));
  }
}

TEST(FireRvTest, CountsAndGroupsOnlyPastLevel14WhileTheTestIsOn) {
  struct Case {
    const char* name;
    Player player;
    bool devSwitch;  // "FireActive" from the developer screen
    bool counts;
  };
  const Case cases[] = {
      {"level 15, remote segment 1", {15, "1"}, false, true},
      {"level 14, remote segment 1", {14, "1"}, false, false},
      {"level 15, developer switch", {15, "0"}, true, true},
      {"level 15, test off", {15, "0"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device d;
    // The developer switch is a stored preference and has to be there before BootAs starts the
    // game. In its row the segment is "0", so the switch alone turns the test on.
    if (c.devSwitch) PlayerPrefs::SetInt(InterStitialAbChanger::kFireActiveKey, 1);
    ASSERT_TRUE(BootAs(d, c.player));
    ASSERT_TRUE(Watch(d, 2));
    EXPECT_EQ(SaveSystem::FireAbRwCounter(), c.counts ? 2 : 0);
    // 180 stored plus 30 s runs past the window's end. Where the test counts, two videos make
    // group 2; elsewhere the counter and group stay 0 and no event goes out.
    d.world.StepSeconds(30);
    EXPECT_EQ(WindowEnded(), c.counts);
    EXPECT_EQ(SaveSystem::FireAbGroup(), c.counts ? 2 : 0);
  }
}

TEST(FireRvTest, AWindowPassedBeforeLevel15EndsOnReachingIt) {
  Device d;
  // With 250 stored the window is already over, but level 14 holds its end back. Two steps after
  // level 15 is saved it ends, with no videos watched, hence "Low".
  ASSERT_TRUE(BootAs(d, Player{.level = 14, .storedTimer = 250}));
  d.world.Step(30);
  EXPECT_FALSE(WindowEnded());
  SaveSystem::SetLevel(15);
  d.world.Step(2);
  EXPECT_TRUE(GroupSent("Low"));
}

TEST(FireRvTest, WithTheTestOffTheSegmentIsAskedOncePerWindowNotEveryFrame) {
  Device d;
  ASSERT_TRUE(BootAs(d, Player{.segment = "0", .storedTimer = 199}));
  d.world.StepSeconds(5);
  // Starting from 199, the first 5 s carry the timer over the window's end and cause the lookup.
  // The 10 s after that must add none, though many frames pass.
  const int asked = platform::Journal::Count("remote-config", "get-value");
  EXPECT_GE(asked, 1);
  d.world.StepSeconds(10);
  EXPECT_EQ(platform::Journal::Count("remote-config", "get-value"), asked);
  EXPECT_FALSE(WindowEnded());
}

TEST(FireRvTest, TheWindowResumesAfterARestart) {
  Device d;
  ASSERT_TRUE(BootAs(d, Player{.storedTimer = 100}));
  d.world.StepSeconds(20);
  // The timer is stored on quit, so the quit must come before Restart.
  engine::Application::SendQuit();  // the player closes the game
  d.world.Restart();
  const float stored = PlayerPrefs::GetFloat(InterStitialAbChanger::kTimerKey, 0);
  // 100 stored plus 20 s played is about 120. The lower bound of 115 leaves room for timing, while
  // a timer begun afresh would hold only about 20.
  EXPECT_GT(stored, 115.f);
  EXPECT_LT(stored, 200.f);
}

TEST(FireRvTest, SceneChangeSetsTheMidLevelTimeByLevelWhileTheTestIsOff) {
  struct Case {
    int level;
    float maxTime;  // -1: the asset's own value
  };
  // Both edges of each level band are covered: 1 to 9 gives 70, 10 to 19 gives 50, from 20 on 30.
  // Level 0 leaves the asset's value as it is.
  const Case cases[] = {{0, -1}, {1, 70}, {9, 70}, {10, 50}, {19, 50}, {20, 30}, {60, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Device d;
    ASSERT_TRUE(BootAs(d, Player{.level = c.level, .segment = "0"}));
    auto* changer = engine::FindObjectOfType<InterStitialAbChanger>();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->_config, nullptr);
    // Copied before the call because SceneChanged writes to this same field of the config.
    const float assetValue = changer->_config->AndroidMaxTimeWithoutInterstitial;
    changer->SceneChanged(engine::SceneManager::GetActiveScene(), engine::SceneManager::GetActiveScene());
    EXPECT_FLOAT_EQ(changer->_config->AndroidMaxTimeWithoutInterstitial, c.maxTime < 0 ? assetValue : c.maxTime);
  }
}

TEST(FireRvTest, ADamagedStoredTimerStartsANewWindow) {
  // Comparisons with NaN are false, so a plain "below zero" test lets it pass; it needs handling
  // apart from the negative value. A NaN left in the timer would also fail both range checks
  // below.
  const float damaged[] = {std::numeric_limits<float>::quiet_NaN(), -50.f};
  for (float stored : damaged) {
    SCOPED_TRACE(stored);
    Device d;
    ASSERT_TRUE(BootAs(d, Player{.storedTimer = stored}));
    auto* changer = engine::FindObjectOfType<InterStitialAbChanger>();
    ASSERT_NE(changer, nullptr);
    EXPECT_GE(changer->timer, 0.f);
    // The timer has run since boot, so it is somewhat above 0; under 60 shows that it began again.
    EXPECT_LT(changer->timer, 60.f);
  }
}

}  // namespace
