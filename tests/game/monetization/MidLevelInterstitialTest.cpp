/*
 * Drives the game frame by frame to the moments when it asks for an interstitial by itself, in the
 * middle of a level or after a spell without touches, and checks that it asks then and at no other
 * time. The mid-level tests boot, open the castle map and wait for the static flag
 * AdCanvasHandler::working, then watch the overlay. Whether a request went out is read from the
 * outcomes the shower journals per placement. Anything that changes the rules, such as the fire
 * group, has to be set before the boot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/monetization/framework/AdCanvasHandler.h"
#include "game/monetization/framework/BonusInterstitialBlocker.h"
#include "game/monetization/framework/NoTouchInterstitialRequester.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"

using namespace monetization_test;
using MorvestaFramework::Monetization::Ads::Interstitials::AdCanvasHandler;

namespace {

// The overlay is the parent of the fill image. No handler or no image also reads as not shown, so
// a false result alone does not prove that a handler exists.
bool OverlayShown() {
  auto* h = AdCanvasHandler::instance.get();
  return h && h->fillImage && h->fillImage->transform()->parent()->gameObject()->activeSelf();
}

std::string TimerText() { return AdCanvasHandler::instance->timer->text(); }

constexpr int kCastleMap = 11;

// The castle map lets the mid-level timer run with no race to end it.
bool OpenCastleMap(Device& d) {
  if (!d.Boot()) return false;
  engine::SceneManager::LoadScene(kCastleMap);
  d.world.Step();
  // Both conditions are needed: the index tells that the right scene is active, and the pending
  // check that no further load is about to replace it.
  return d.world.StepUntil(
      [] { return engine::SceneManager::ActiveIndex() == kCastleMap && !engine::SceneManager::LoadPending(); }, 600);
}

// Steps to the mid-level countdown: 60 s without an interstitial, less the
// countdown's 5 s lead.
bool ToCountdown(Device& d) {
  // The limit is 4200 frames, 70 s at 60 frames a second. That leaves room beyond the expected 55
  // s, yet a countdown that never comes ends the wait.
  return OpenCastleMap(d) && d.world.StepUntil([] { return AdCanvasHandler::working; }, 70 * 60);
}

TEST(MidLevelInterstitial, CountdownCountsDownThenAsksForTheAdAndCloses) {
  Device d;
  ASSERT_TRUE(ToCountdown(d));
  EXPECT_TRUE(OverlayShown());
  // Seeding the list with the first text keeps texts.back() valid in the predicate below.
  std::vector<std::string> texts{TimerText()};
  d.world.StepUntil(
      [&] {
        // Tested before the text is read, so nothing the timer holds after the close gets into the
        // list.
        if (!AdCanvasHandler::working) return true;
        // Only changes are kept: the many frames that show 0:03 leave a single entry.
        if (texts.back() != TimerText()) texts.push_back(TimerText());
        return false;
      },
      400);
  // What the overlay showed while it was up.
  EXPECT_EQ(texts, (std::vector<std::string>{"0:03", "0:02", "0:01"}));
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Outcomes("MidLvl"), std::vector<std::string>{"shown"});
  ASSERT_TRUE(d.StepUntilNoAd());
  EXPECT_EQ(platform::Journal::Count("ads", "interstitial-closed"), 1);
}

TEST(MidLevelInterstitial, CountdownTextKeepsTwoDigits) {
  EXPECT_EQ(AdCanvasHandler::CountdownText(3), "0:03");
  EXPECT_EQ(AdCanvasHandler::CountdownText(0), "0:00");
  EXPECT_EQ(AdCanvasHandler::CountdownText(10), "0:10");
}

TEST(MidLevelInterstitial, BlockerOrRewardedVideoDuringTheCountdownClosesItWithoutARequest) {
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "a rewarded video opens" : "a blocker registers");
    Device d;
    ASSERT_TRUE(ToCountdown(d));
    if (rewarded) {
      MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent("Revive", [] {});
    } else {
      engine::GameObject::Create("Shop")->AddComponent<DefaultNamespace::BonusInterstitialBlocker>();
    }
    d.world.Step(3);
    EXPECT_FALSE(AdCanvasHandler::working);
    EXPECT_FALSE(OverlayShown());
    // Longer than the three seconds the countdown shows, so a request that was only delayed would
    // turn up in the outcomes.
    d.world.StepSeconds(4.f);
    EXPECT_TRUE(Outcomes("MidLvl").empty());
    if (rewarded) {
      // The value still equals the configured one after four seconds, so _cooldown holds the
      // length of the wait and not the time left.
      EXPECT_EQ(Device::Shower()->_cooldown, Device::Shower()->_config->AfterRvAndroidCooldown);
    }
  }
}

// Groups 1 and 2 end the routine; group 3 would drop "MidLvl", so it never
// announces one either.
TEST(MidLevelInterstitial, FireGroupsThatDropItNeverStartACountdown) {
  for (const int group : {1, 2, 3}) {
    SCOPED_TRACE("group " + std::to_string(group));
    Device d;
    Kvh::Save::SaveSystem::SetFireAbGroup(group);
    ASSERT_TRUE(OpenCastleMap(d));
    // Here the wait is expected to run out: it covers the whole time in which the other groups
    // would have seen a countdown.
    EXPECT_FALSE(d.world.StepUntil([] { return AdCanvasHandler::working; }, 70 * 60));
    EXPECT_TRUE(Outcomes("MidLvl").empty());
  }
}

TEST(NoTouchInterstitial, AsksOnlyAfterTheCooldownWithoutATouch) {
  Device d;
  ASSERT_TRUE(d.Boot(0));  // the first level's blocker keeps the ads themselves away
  auto* requester = engine::FindObjectOfType<MorvestaFramework::Monetization::Ads::Interstitials::NoTouchInterstitialRequester>();
  ASSERT_NE(requester, nullptr);
  ASSERT_TRUE(requester->IsActive);
  const float cooldown = requester->_config->AndroidNoTouchCooldown;

  // A finger held down the whole time keeps it away.
  engine::Input::Enqueue(engine::InputEvent::TouchDown(0, {10.f, 10.f}));
  d.world.StepSeconds(cooldown * 2);
  EXPECT_TRUE(Outcomes("NoTouch").empty());
  engine::Input::Enqueue(engine::InputEvent::TouchUp(0, {10.f, 10.f}));
  d.world.Step(2);

  // Read two frames after the release, so the release has been handled and the time no longer
  // moves.
  const float lastTouch = requester->LastTouchTime;
  // Stops about 0.02 s before the cooldown is over to show that nothing was asked early. The three
  // frames after the check carry it across.
  d.world.StepUntil([&] { return engine::Time::time() - lastTouch >= cooldown - 0.02f; }, 100000);
  EXPECT_TRUE(Outcomes("NoTouch").empty());
  d.world.Step(3);
  // The outcome "blocked" is enough here: the request was made, and the first level's blocker
  // turned it down.
  EXPECT_EQ(Outcomes("NoTouch"), std::vector<std::string>{"blocked"});
  // If the clock still ran from the last touch, a second request would follow at once. Counted
  // from the request, one second is still missing.
  d.world.StepSeconds(cooldown - 1.f);
  EXPECT_EQ(Outcomes("NoTouch").size(), 1u) << "the clock starts again at the request";
}

}  // namespace
