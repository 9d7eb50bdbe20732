/*
 * Sends interstitial requests under many conditions and checks three things that can differ: the
 * outcome journaled for the placement, whether an ad opened, and when and how often the request's
 * continuation ran. Prepare brings about the ad history that decides the cooldown, and Requester
 * counts the runs, first straight after the request and again when no ad is left on screen.
 * Further tests cover overlapping or contradictory ad reports and the blocker that keeps the first
 * levels free of interstitials.
 */
#include <string>

#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/monetization/framework/BonusInterstitialBlocker.h"
#include "game/monetization/framework/FirstLevelInterstitialBlocker.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"

using namespace monetization_test;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel;

namespace {

// What came before the request: how long since the last ad, and which kind.
enum class Before {
  Nothing36s,         // no ad yet, 36 s on: past the 35 s cooldown
  Interstitial21s,    // an interstitial closed 21 s ago
  RewardedVideo21s,   // a rewarded video closed 21 s ago: past its 20 s cooldown
  RewardedVideo15s,   // a rewarded video closed 15 s ago
};

// The defaults form the plain case, an ad shown that continues at its close, so a row names only
// what differs. Designated initializers must follow declaration order, which fixes where a new
// field can go in the rows.
struct Row {
  const char* name;
  const char* placement = "KeyChest";
  Before before = Before::Nothing36s;
  int group = 0;
  bool sdkNoAds = false;
  bool debugNoAds = false;
  bool notReady = false;
  bool blocker = false;
  bool overrideTimer = false;
  bool noCheck = false;
  bool callBefore = false;
  // Expected: the journaled outcome, whether an ad opened, and how often the
  // continuation ran at the request and in all.
  const char* outcome = "shown";
  bool opened = true;
  // Runs before any step, and runs once the ad is gone. A shown ad gives 0 then 1, a request
  // refused for cooldown 1 then 1, and one dropped by group 0 then 0.
  int runsAtOnce = 0;
  int runs = 1;
};

// Must return void, because the ASSERT macros leave a function with a plain return.
void Prepare(Device& d, Before before) {
  switch (before) {
    case Before::Nothing36s:
      d.world.StepSeconds(36.f);
      return;
    case Before::Interstitial21s: {
      // The first ad has to pass the 35 s cooldown itself. The 21 s waited after it are then too
      // short for an interstitial but would be enough after a rewarded video, which tells the two
      // cooldowns apart.
      d.world.StepSeconds(36.f);
      Requester first;
      first.Request("EndCanvas_Open");
      ASSERT_TRUE(d.StepUntilNoAd());
      ASSERT_EQ(first.runs, 1);
      break;
    }
    case Before::RewardedVideo21s:
    case Before::RewardedVideo15s:
      RewardedRequestEventChannel::InvokeEvent("Revive", [] {});
      ASSERT_TRUE(d.StepUntilNoAd());
      break;
  }
  // 15 s and 21 s lie on either side of the 20 s cooldown after a video.
  d.world.StepSeconds(before == Before::RewardedVideo15s ? 15.f : 21.f);
}

TEST(InterstitialShower, RequestOutcomeFollowsGroupNoAdsReadinessBlockersAndCooldown) {
  // Cooldown, not-ready, blocked and no-ads let the player go on at once. A drop by group does
  // not: its continuation is lost unless it was set to run before the ad.
  const Row rows[] = {
      {.name = "cooldown passed: shown, continues at the close"},
      {.name = "continuation set to run before the ad", .callBefore = true, .runsAtOnce = 1},
      {.name = "cooldown running after an interstitial", .before = Before::Interstitial21s, .outcome = "cooldown",
       .opened = false, .runsAtOnce = 1},
      {.name = "cooldown running, timer overridden", .before = Before::Interstitial21s, .overrideTimer = true},
      {.name = "after a rewarded video its own cooldown applies", .before = Before::RewardedVideo21s},
      {.name = "within the after-video cooldown", .before = Before::RewardedVideo15s, .outcome = "cooldown",
       .opened = false, .runsAtOnce = 1},
      {.name = "no interstitial ready", .notReady = true, .outcome = "not-ready", .opened = false, .runsAtOnce = 1},
      {.name = "not ready but no check: the show fails, then it continues", .notReady = true, .noCheck = true,
       .opened = false},
      {.name = "a blocker", .blocker = true, .outcome = "blocked", .opened = false, .runsAtOnce = 1},
      {.name = "a blocker beats the timer override", .blocker = true, .overrideTimer = true, .outcome = "blocked",
       .opened = false, .runsAtOnce = 1},
      {.name = "the SDK says no-ads", .sdkNoAds = true, .outcome = "no-ads", .opened = false, .runsAtOnce = 1},
      {.name = "developer no-ads", .debugNoAds = true, .outcome = "no-ads", .opened = false, .runsAtOnce = 1},
      {.name = "group 3 drops a placement without its continuation", .group = 3, .outcome = "dropped",
       .opened = false, .runs = 0},
      {.name = "group 3 still runs a before-the-ad continuation", .group = 3, .callBefore = true,
       .outcome = "dropped", .opened = false, .runsAtOnce = 1},
      {.name = "group 3 lets NoTouch through", .placement = "NoTouch", .group = 3, .overrideTimer = true},
      {.name = "group 2 drops StartButton", .placement = "StartButton", .group = 2, .outcome = "dropped",
       .opened = false, .runs = 0},
      {.name = "group 2 shows other placements", .group = 2},
      {.name = "group 1 shows StartButton", .placement = "StartButton", .group = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Device d;
    if (row.sdkNoAds) engine::Settings::Set("platform.publisher.noAds", true);
    if (row.notReady) {
      engine::Settings::Set("platform.ads.interstitialReady", false);
      engine::Settings::Set("platform.ads.interstitialFill", false);
    }
    if (row.debugNoAds) engine::PlayerPrefs::SetInt("IsDebugNoAds", 1);
    Kvh::Save::SaveSystem::SetFireAbGroup(row.group);
    ASSERT_TRUE(d.Boot());
    Prepare(d, row.before);
    // Added after Prepare so that it cannot hold up the interstitial that Prepare may need to
    // show.
    if (row.blocker) engine::GameObject::Create("Shop")->AddComponent<DefaultNamespace::BonusInterstitialBlocker>();
    // Taken after Prepare, whose own interstitial would otherwise be counted as this request's.
    const int openedBefore = platform::Journal::Count("ads", "interstitial-opened");

    Requester r;
    r.Request(row.placement, row.callBefore, row.noCheck, row.overrideTimer);
    EXPECT_EQ(r.runs, row.runsAtOnce);
    ASSERT_TRUE(d.StepUntilNoAd());
    EXPECT_EQ(r.runs, row.runs);
    // Prepare uses the placement "EndCanvas_Open", which no row requests, so this list holds the
    // row's outcome alone. Comparing the whole list also catches an outcome journaled twice.
    EXPECT_EQ(Outcomes(row.placement), std::vector<std::string>{row.outcome});
    // Checked apart from the outcome because the two can disagree: with noCheck and no ad ready
    // the journal says "shown", yet the show fails and nothing opens.
    EXPECT_EQ(platform::Journal::Count("ads", "interstitial-opened") - openedBefore, row.opened ? 1 : 0);
  }
}

// The continuation of a shown ad runs once, at its close, whatever else
// arrives meanwhile or however the SDK reports its end.
TEST(InterstitialShower, EveryContinuationRunsExactlyOnceAcrossFaultySequences) {
  // All blocks share this device, one after another. Each block after the first follows an earlier
  // ad, so its requests override the timer to avoid ending in "cooldown".
  Device d;
  ASSERT_TRUE(d.Boot());
  d.world.StepSeconds(36.f);

  {
    SCOPED_TRACE("a second request while the first ad is on screen");
    Requester first, second;
    first.Request("SkinProgress");
    d.world.Step(2);
    ASSERT_TRUE(d.Ads().IsShowing());
    second.Request("KeyChest", false, false, true);
    EXPECT_EQ(second.runs, 1) << "cannot be shown now: goes on at once";
    EXPECT_EQ(first.runs, 0);
    ASSERT_TRUE(d.StepUntilNoAd());
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 1);
    // KeyChest is requested again further down, so its outcomes can be compared as a single entry
    // only here.
    EXPECT_EQ(Outcomes("KeyChest"), std::vector<std::string>{"busy"});
  }
  {
    SCOPED_TRACE("a second request before the first ad opened");
    Requester first, second;
    first.Request("EndCanvas_Close", false, false, true);
    // No step lies between the two requests. Which of them gets the ad is left open; each
    // continuation has to run exactly once.
    second.Request("EndCanvas_Open", false, false, true);
    ASSERT_TRUE(d.StepUntilNoAd());
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 1);
  }
  {
    SCOPED_TRACE("the show fails");
    // Queued ahead of the request, since it decides how the coming show ends.
    d.Ads().QueueInterstitialOutcome(platform::InterstitialOutcome::ShowFailed);
    d.world.StepSeconds(1.f);  // the next ad loads
    Requester r;
    r.Request("KeyChest", false, false, true);
    ASSERT_TRUE(d.StepUntilNoAd());
    EXPECT_EQ(r.runs, 1);
  }
  {
    SCOPED_TRACE("the SDK reports both a failure and the close of one show");
    d.world.StepSeconds(1.f);
    Requester r;
    r.Request("SkinProgress", false, false, true);
    d.world.Step(2);
    ASSERT_TRUE(d.Ads().IsShowing());
    // Reported by hand while the ad is still on screen; its ordinary close follows during the
    // wait. Whichever report comes second must find no continuation left to run.
    platform::Ads().OnInterstitialShowFailed("late failure");
    ASSERT_TRUE(d.StepUntilNoAd());
    EXPECT_EQ(r.runs, 1);
  }
}

// Level 0 blocks through the race, level 1 until its race starts, later
// levels never; a blocker torn down while it blocks lets go.
TEST(FirstLevelInterstitialBlocker, BlocksTheFirstLevelsAndLetsGoWhenDestroyed) {
  struct Case {
    const char* name;
    int level;
    bool destroy;
    bool blockedAtScene, blockedInRace;
  };
  // The last two columns are read before and after the race starts. The torn-down row has the same
  // level as the first one, so its false at the end comes from the destruction alone.
  const Case cases[] = {
      {"first level", 0, false, true, true},
      {"second level", 1, false, true, false},
      {"third level", 2, false, false, false},
      {"first level, blocker torn down", 0, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device d;
    ASSERT_TRUE(d.Boot(c.level));
    d.world.Step();
    // Looks into the shower's own list, so no ad request or cooldown can influence the answer.
    EXPECT_EQ(!Device::Shower()->_blockers.empty(), c.blockedAtScene);
    if (c.destroy) {
      auto* blocker = engine::FindObjectOfType<Kvh::Entity::Ads::FirstLevelInterstitialBlocker>();
      ASSERT_NE(blocker, nullptr);
      engine::Destroy(blocker->gameObject());
    }
    Kvh::Core::GameManager::StartGame();
    d.world.Step(2);
    EXPECT_EQ(!Device::Shower()->_blockers.empty(), c.blockedInRace);
  }
}

}  // namespace
