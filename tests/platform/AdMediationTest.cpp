#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalAdMediation.h"
#include "platform/Platform.h"

using platform::Journal;
using platform::RewardedOutcome;

namespace {
// Records every ad event in order, as the game's showers would see them.
struct AdRecorder {
  // Interstitial events carry the prefix "i-", because both kinds of ad share this one list.
  std::vector<std::string> events;
  // Subscribes at once and keeps no events from before that. The handlers capture this object's
  // address, so it must not be moved and must live as long as the ads can raise events.
  explicit AdRecorder(platform::AdMediationSdk& ads) {
    ads.OnInterstitialOpened.Add([this] { events.push_back("i-opened"); });
    ads.OnInterstitialClosed.Add([this] { events.push_back("i-closed"); });
    ads.OnInterstitialShowFailed.Add([this](const std::string&) { events.push_back("i-failed"); });
    ads.OnInterstitialLoaded.Add([this] { events.push_back("i-loaded"); });
    ads.OnInterstitialLoadFailed.Add([this](const std::string&) { events.push_back("i-load-failed"); });
    ads.OnRewardedVideoOpened.Add([this] { events.push_back("opened"); });
    ads.OnRewardedVideoClosed.Add([this] { events.push_back("closed"); });
    // The reward is the one event recorded with its placement. Error texts are dropped here; tests
    // that need them look in the journal.
    ads.OnRewardedVideoRewarded.Add(
        [this](const platform::AdPlacement& p) { events.push_back("rewarded " + p.placementName); });
    ads.OnRewardedVideoShowFailed.Add([this](const std::string&) { events.push_back("failed"); });
    ads.OnRewardedVideoAvailabilityChanged.Add(
        [this](bool a) { events.push_back(a ? "available" : "unavailable"); });
    // The ad info may be null, and the two cases are recorded under different names.
    ads.OnRewardedVideoAdAvailable.Add(
        [this](const platform::AdInfo* info) { events.push_back(info ? "ad-info" : "ad-no-info"); });
  }
  void Clear() { events.clear(); }
};

// The order of the members matters: the world has to exist before the platform services are taken
// from it, and the recorder needs the ads reference above it.
struct AdMediationTest : ::testing::Test {
  // Runs after all members are built, so the setting lands in the running world. A restart loses
  // it, and a test that restarts has to set it again.
  AdMediationTest() { engine::Settings::Set("platform.ads.adSeconds", 2.0); }
  engine::testing::World world;
  platform::AdMediationSdk& ads = platform::Ads();
  platform::LocalAdMediation& script = platform::local::Ads();
  AdRecorder rec{ads};
};
}  // namespace

// Time scale 0 stops game time, but the 2 second ad must still end. It is open after one frame and
// 1.9 seconds, and closed after 0.2 more.
TEST_F(AdMediationTest, InterstitialStaysOpenForRealTimeWhileGameTimeIsStopped) {
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitial("MidLvl");
  EXPECT_FALSE(ads.IsInterstitialReady()) << "a shown ad is used up";
  world.Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-opened"}));
  world.StepSeconds(1.9f);
  EXPECT_EQ(rec.events.size(), 1u);
  world.StepSeconds(0.2f);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-opened", "i-closed"}));
  EXPECT_EQ(engine::Time::time(), 0.f);
  const auto* opened = Journal::Find("ads", "interstitial-opened", {{"placement", "MidLvl"}});
  const auto* closed = Journal::Find("ads", "interstitial-closed");
  ASSERT_TRUE(opened && closed);
  // Two seconds at 60 frames a second make 120 frames, with one frame of tolerance for rounding.
  EXPECT_NEAR(closed->frame - opened->frame, 120, 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(AdMediationTest, InterstitialShowWithNothingLoadedFailsAndLoadingFollowsFill) {
  engine::Settings::Set("platform.ads.loadFrames", 10);
  // Without fill, the load that follows a show brings nothing, which leaves the later show with no
  // ad.
  engine::Settings::Set("platform.ads.interstitialFill", false);
  ads.ShowInterstitial("MidLvl");
  world.Step();  // the loaded one is shown; the next show finds none
  ads.ShowInterstitial("NoTouch");
  world.Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-opened", "i-failed"}));
  // This show fails because the first ad is still on screen. The other reason, nothing loaded, is
  // met only after the ad has closed.
  EXPECT_EQ(Journal::Find("ads", "interstitial-show-failed")->args["error"], "an ad is already showing");
  // Outlasts both the 2 second ad and the 10 frame load.
  world.StepSeconds(3);
  rec.Clear();
  ads.ShowInterstitial("NoTouch");
  world.Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-failed"}));
  EXPECT_NE(Journal::Find("ads", "interstitial-show-failed", {{"error", "no interstitial loaded"}}), nullptr);

  rec.Clear();
  ads.LoadInterstitial();
  // A load without fill also takes its 10 frames before it reports the failure.
  world.Step(10);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-load-failed"}));
  engine::Settings::Set("platform.ads.interstitialFill", true);
  rec.Clear();
  ads.LoadInterstitial();
  ads.LoadInterstitial();  // already loading: one load
  // One frame short of the 10, so the ad is not ready yet. The second load call must neither start
  // the count again nor add a second "i-loaded".
  world.Step(9);
  EXPECT_FALSE(ads.IsInterstitialReady());
  world.Step();
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-loaded"}));
}

// The queued outcome wins even though an ad is loaded. Stepping past the ad's length shows that no
// opened or closed event follows the failure.
TEST_F(AdMediationTest, ScriptedInterstitialFailure) {
  script.QueueInterstitialOutcome(platform::InterstitialOutcome::ShowFailed);
  ads.ShowInterstitial("AdButton");
  world.StepSeconds(3);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"i-failed"}));
}

// Each rewarded outcome, as the events arrive.
TEST_F(AdMediationTest, RewardedOutcomes) {
  struct Case {
    RewardedOutcome outcome;
    std::vector<std::string> events;
  };
  // A show uses up the video, so "unavailable" comes right after "opened". With LateReward the
  // reward arrives after the close, so a listener can't take the close as proof that there is
  // none.
  const std::vector<Case> cases = {
      {RewardedOutcome::Rewarded, {"opened", "unavailable", "rewarded Revive", "closed"}},
      {RewardedOutcome::ClosedEarly, {"opened", "unavailable", "closed"}},
      {RewardedOutcome::LateReward, {"opened", "unavailable", "closed", "rewarded Revive"}},
      {RewardedOutcome::ShowFailed, {"failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // The restart resets the settings and the platform services, so both settings are made again
    // and a new recorder listens to the newly fetched service in place of the fixture's.
    world.Restart();
    engine::Settings::Set("platform.ads.adSeconds", 2.0);
    // 600 frames are ten seconds, well past the 2.5 seconds stepped below. A reload in that time
    // would add an availability event to the list.
    engine::Settings::Set("platform.ads.loadFrames", 600);  // no reload inside the window
    auto& a = platform::Ads();
    AdRecorder r(a);
    platform::local::Ads().QueueRewardedOutcome(c.outcome);
    ASSERT_TRUE(a.IsRewardedVideoAvailable());
    a.ShowRewardedVideo("Revive");
    world.StepSeconds(2.5f);
    EXPECT_EQ(r.events, c.events);
    EXPECT_FALSE(platform::local::Ads().IsShowing());
  }
}

TEST_F(AdMediationTest, RewardedClosedBeforeRewardIsReadableFromTheJournal) {
  engine::Settings::Set("platform.ads.rewardedOutcome", "closed-early");
  ads.ShowRewardedVideo("Skip_Level");
  world.StepSeconds(3);
  EXPECT_EQ(Journal::Count("ads", "rewarded"), 0);
  EXPECT_NE(Journal::Find("ads", "rewarded-opened", {{"placement", "Skip_Level"}, {"outcome", "closed-early"}}),
            nullptr);
  // IndexOf gives -1 when nothing matches, so 0 or more means that the close was written.
  EXPECT_GE(Journal::IndexOf("ads", "rewarded-closed"), 0);
}

// A change of availability takes effect on the next frame, not at the call. A show while none is
// available fails without opening.
TEST_F(AdMediationTest, RewardedUnavailableThenAvailable) {
  script.SetRewardedAvailable(false);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "the network answers on a later frame";
  world.Step();
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo("Revive");
  world.Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"unavailable", "failed"}));
  rec.Clear();
  // The second argument makes the video available without ad info, so listeners get a null
  // pointer.
  script.SetRewardedAvailable(true, false);
  world.Step();
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_EQ(rec.events, (std::vector<std::string>{"available", "ad-no-info"}));
  const int off = Journal::IndexOf("ads", "rewarded-availability-changed", {{"available", false}});
  const int on = Journal::IndexOf("ads", "rewarded-availability-changed", {{"available", true}});
  EXPECT_GE(off, 0);
  EXPECT_GT(on, off);
}

// The reload begins after the ad. 2.1 seconds are about 126 frames, so the ad is over but its 30
// frame load is not, and 30 more frames complete it.
TEST_F(AdMediationTest, RewardedComesBackAfterAShowOnlyWithFill) {
  engine::Settings::Set("platform.ads.loadFrames", 30);
  ads.ShowRewardedVideo("Revive");
  world.StepSeconds(2.1f);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  world.Step(30);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_EQ(rec.events.back(), "ad-info");

  engine::Settings::Set("platform.ads.rewardedFill", false);
  ads.ShowRewardedVideo("Revive");
  // An ad and a load together take about 2.5 seconds, so 5 seconds show that without fill the
  // video does not come back.
  world.StepSeconds(5);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

// Loading and displaying are separate calls: a loaded banner stays hidden until DisplayBanner, and
// HideBanner takes it away again.
TEST_F(AdMediationTest, BannerShowsOnlyWhenAskedAndOnlyOnceLoaded) {
  ads.LoadBanner(platform::BannerSize::Adaptive, platform::BannerPosition::Bottom);
  world.Step();
  EXPECT_TRUE(script.BannerLoaded());
  EXPECT_FALSE(script.BannerVisible()) << "loading never displays by itself";
  ads.DisplayBanner();
  EXPECT_TRUE(script.BannerVisible());
  ads.HideBanner();
  EXPECT_FALSE(script.BannerVisible());
  // Destroyed before its load finishes: the load is dropped.
  ads.DestroyBanner();
  ads.LoadBanner(platform::BannerSize::Banner, platform::BannerPosition::Top);
  ads.DisplayBanner();
  ads.DestroyBanner();
  world.Step(3);
  EXPECT_FALSE(script.BannerLoaded());
  // Only the first banner finished loading. The second load was dropped by DestroyBanner, although
  // a display had already been asked for.
  EXPECT_EQ(Journal::Count("ads", "banner-loaded"), 1);
  EXPECT_NE(Journal::Find("ads", "load-banner", {{"size", "adaptive"}, {"position", "bottom"}}), nullptr);
}

TEST_F(AdMediationTest, PauseIsPassedThrough) {
  ads.OnApplicationPause(true);
  EXPECT_TRUE(script.IsPaused());
  ads.OnApplicationPause(false);
  EXPECT_FALSE(script.IsPaused());
  // Pause and resume are written as one entry each.
  EXPECT_EQ(Journal::FindAll("ads", "application-pause").size(), 2u);
}
