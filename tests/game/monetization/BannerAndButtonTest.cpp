/*
 * Boots a simulated device, drives the banner through its request channel and an AdButton through
 * a click, then reads the ad state and the platform journal to see what happened. Settings and
 * saved values that a case depends on go in before Boot; requests come after it. The journal
 * counts are compared as absolute numbers, so the tests and each button case work on a Device of
 * their own.
 */
#include <string>

#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/monetization/framework/AdButton.h"
#include "game/monetization/framework/BannerVisibilityChangeRequestEventChannel.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"

using namespace monetization_test;
using MorvestaFramework::Monetization::Ads::AdButton;
using MorvestaFramework::Monetization::Ads::ButtonType;
using MorvestaFramework::Monetization::Ads::Banner::BannerVisibilityChangeRequestEventChannel;
using MorvestaFramework::Monetization::Common::NoAdsChecker;
using MorvestaFramework::Monetization::Common::NoAdsStatusChangeEventChannel;

namespace {

TEST(Banner, ShowsAndHidesOnRequestUntilNoAdsIsBoughtMidSession) {
  Device d;
  ASSERT_TRUE(d.Boot());
  d.world.Step(2);
  EXPECT_TRUE(d.Ads().BannerLoaded());
  EXPECT_FALSE(d.Ads().BannerVisible()) << "loaded, shown only when asked";
  BannerVisibilityChangeRequestEventChannel::InvokeEvent(true);
  EXPECT_TRUE(d.Ads().BannerVisible());
  BannerVisibilityChangeRequestEventChannel::InvokeEvent(false);
  EXPECT_FALSE(d.Ads().BannerVisible());
  // Shown again so that the no-ads event meets a visible banner; otherwise the hidden check after
  // it would pass without the event doing anything.
  BannerVisibilityChangeRequestEventChannel::InvokeEvent(true);

  // The purchase flow reports a product that switches ads off.
  NoAdsStatusChangeEventChannel::Invoke();
  EXPECT_FALSE(d.Ads().BannerVisible());
  EXPECT_FALSE(d.Ads().BannerLoaded());
  BannerVisibilityChangeRequestEventChannel::InvokeEvent(true);
  EXPECT_FALSE(d.Ads().BannerVisible());
  EXPECT_TRUE(NoAdsChecker::isNoAds);
  // The flag has to reach the stored preferences as 1 as well as the static, which lives only as
  // long as the process.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(NoAdsChecker::kNoAdsWithoutSsKey), 1);

  // 36 s puts the request past the 35 s cooldown, so no-ads is the reason left for not showing.
  // The continuation must still run.
  d.world.StepSeconds(36.f);
  Requester r;
  r.Request("KeyChest");
  EXPECT_EQ(r.runs, 1);
  EXPECT_EQ(Outcomes("KeyChest"), std::vector<std::string>{"no-ads"});
}

TEST(Banner, NeverLoadsForAPlayerWhoOwnsNoAds) {
  Device d;
  engine::Settings::Set("platform.publisher.noAds", true);
  ASSERT_TRUE(d.Boot());
  d.world.Step(2);
  EXPECT_TRUE(NoAdsChecker::isNoAds);
  // Counts attempts in the journal instead of asking for the banner's state: a banner that was
  // loaded and then dropped would fail here.
  EXPECT_EQ(platform::Journal::Count("ads", "load-banner"), 0);
  BannerVisibilityChangeRequestEventChannel::InvokeEvent(true);
  EXPECT_EQ(platform::Journal::Count("ads", "display-banner"), 0);
}

// The clicked action runs once, with one light haptic tick, whether the
// interstitial runs before it, after it, or is dropped by the fire-RV group.
TEST(AdButtonInterstitial, ClickRunsItsActionOnceWithALightTick) {
  struct Case {
    const char* name;
    int group;
    bool afterInterstitial;
    // Count read right after Click, before the world steps. With the action set to follow the ad
    // it is 0 and becomes 1 at the close; when group 3 drops the ad it is already 1 at the click,
    // although afterInterstitial is set.
    int runsAtClick;
    bool adOpened;
  };
  const Case cases[] = {
      {"action before the ad", 0, false, 1, true},
      {"action after the ad", 0, true, 0, true},
      {"group 3 drops the ad; the action still runs", 3, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device d;
    Kvh::Save::SaveSystem::SetFireAbGroup(c.group);
    ASSERT_TRUE(d.Boot());
    d.world.StepSeconds(36.f);
    auto* go = engine::GameObject::Create("ContinueButton");
    // Button and AdButton share one object: the click is made on the Button and has to arrive at
    // the AdButton's _onClick.
    auto* button = go->AddComponent<engine::Button>();
    auto* ad = go->AddComponent<AdButton>();
    ad->_buttonType = ButtonType::Interstitial;
    ad->AfterInterstitial = c.afterInterstitial;
    int runs = 0;
    ad->_onClick.Add([&] { ++runs; });

    button->Click();
    EXPECT_EQ(runs, c.runsAtClick);
    ASSERT_TRUE(d.StepUntilNoAd());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(platform::Journal::Count("ads", "interstitial-opened"), c.adOpened ? 1 : 0);
    EXPECT_EQ(platform::Journal::FindAll("haptics", "haptic", {{"type", "LightImpact"}}).size(), 1u);
  }
}

}  // namespace
