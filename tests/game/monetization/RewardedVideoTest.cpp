/*
 * Checks that a rewarded video pays its caller exactly when it should, and once. A test asks
 * through the request channel or an AdButton, lets the local ad service play out the outcome
 * queued for it, and steps until no ad is left before it compares the cash, the journal and the
 * visibility events. Consumable credit, which can take the place of a video, is tested through the
 * button and on its own. Availability has to be set before the boot, while outcomes are queued
 * after it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/monetization/framework/AdButton.h"
#include "game/monetization/framework/ConsumableMetaSave.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/monetization/framework/RewardedVisibilityChangeEventChannel.h"

using namespace monetization_test;
using MorvestaFramework::Monetization::Ads::AdButton;
using MorvestaFramework::Monetization::Ads::ButtonType;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedVisibilityChangeEventChannel;
using MorvestaFramework::Monetization::Common::ConsumableMeta::ConsumableMetaSave;

namespace {

constexpr int kPrize = 100;

// The end screen's prize multiplier, as a rewarded caller pays it.
void AskForWinnings() {
  // The callback is the reward itself, so the gain in cash divided by kPrize tells how often it
  // ran.
  RewardedRequestEventChannel::InvokeEvent("End_Level_Winnings", [] { MoneyManager::AddCash(kPrize); });
}

TEST(RewardedVideo, PaysItsCallerOnlyWhenWatchedToTheReward) {
  struct Case {
    const char* name;
    bool available;
    std::optional<platform::RewardedOutcome> outcome;
    int paid;
    std::vector<bool> visibility;
  };
  using O = platform::RewardedOutcome;
  // A reward reported only after the close pays nothing. The visibility list is true then false
  // for a video that opened, and stays empty when none did.
  const Case cases[] = {
      {"watched to the reward", true, O::Rewarded, 1, {true, false}},
      {"closed early", true, O::ClosedEarly, 0, {true, false}},
      {"reward reported after the close", true, O::LateReward, 0, {true, false}},
      {"show failed", true, O::ShowFailed, 0, {}},
      {"no video available", false, std::nullopt, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device d;
    engine::Settings::Set("platform.ads.rewardedAvailable", c.available);
    ASSERT_TRUE(d.Boot());
    // Without an available video no show takes place, so that case has no outcome to queue.
    if (c.outcome) d.Ads().QueueRewardedOutcome(*c.outcome);
    std::vector<bool> visibility;
    RewardedVisibilityChangeEventChannel::OnRewardedVisibilityChange.Add([&](bool v) { visibility.push_back(v); });
    const int cash = MoneyManager::GetCash();
    AskForWinnings();
    ASSERT_TRUE(d.StepUntilNoAd());
    d.world.Step(3);  // a late reward lands a frame after the close
    EXPECT_EQ(MoneyManager::GetCash() - cash, c.paid * kPrize);
    EXPECT_EQ(platform::Journal::Count("monetization", "reward-paid"), c.paid);
    // The placement is reported to analytics only together with a paid reward, not when the video
    // is asked for.
    EXPECT_EQ(platform::Journal::Find("game-analytics", "design", {{"eventId", "End_Level_Winnings"}}) != nullptr,
              c.paid == 1);
    EXPECT_EQ(visibility, c.visibility);
  }
}

TEST(RewardedVideo, DoublePressAndSceneLeftMidAdPayOnce) {
  Device d;
  ASSERT_TRUE(d.Boot());
  const int cash = MoneyManager::GetCash();
  AskForWinnings();
  AskForWinnings();
  d.world.Step(2);
  ASSERT_TRUE(d.Ads().IsShowing());
  // Leaves the scene that asked while the video is still on screen. The callback must outlive that
  // scene and still pay once.
  Kvh::Core::GameManager::LoadNextScene();
  ASSERT_TRUE(d.StepUntilNoAd());
  d.world.StepUntil([] { return !engine::SceneManager::LoadPending(); }, 600);
  EXPECT_EQ(MoneyManager::GetCash() - cash, kPrize);
  EXPECT_EQ(platform::Journal::Count("ads", "show-rewarded"), 1);
  EXPECT_EQ(platform::Journal::Count("monetization", "reward-paid"), 1);
}

// A rewarded ad button pays from consumable credit when it has enough, and
// asks for a video when it has not.
TEST(RewardedVideo, AdButtonPaysFromConsumablesThenFromAVideo) {
  Device d;
  ASSERT_TRUE(d.Boot());
  // Credit counts only while it is in usage, so both the switch and the amount are needed for the
  // first click to be free.
  ConsumableMetaSave::SetInUsage(true);
  ConsumableMetaSave::SetAmount(1);
  auto* go = engine::GameObject::Create("SkipButton");
  auto* button = go->AddComponent<engine::Button>();
  auto* ad = go->AddComponent<AdButton>();
  ad->_buttonType = ButtonType::Rewarded;
  ad->RewardedPlacement = "Skip_Level";
  int skips = 0;
  ad->_onClick.Add([&] { ++skips; });

  button->Click();
  // No frame is stepped before this check, so a click paid by credit runs its action at once.
  EXPECT_EQ(skips, 1) << "paid by the one credit";
  EXPECT_EQ(ConsumableMetaSave::GetAmount(), 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ConsumableMetaSave::kKey, -1), 0);
  EXPECT_EQ(platform::Journal::Count("ads", "show-rewarded"), 0);

  button->Click();
  EXPECT_EQ(skips, 1) << "no credit left: a video first";
  ASSERT_TRUE(d.StepUntilNoAd());
  // The action waits for the video: the count was still 1 right after the click and rises to 2
  // once the ad is over.
  EXPECT_EQ(skips, 1 + 1);
  EXPECT_EQ(platform::Journal::Count("ads", "show-rewarded"), 1);
}

TEST(ConsumableMetaSave, PaysOnlyInUsageAndWithEnoughCredit) {
  struct Case {
    bool inUsage;
    int amount, needed;
    bool usable;
  };
  // An amount equal to the need is enough, 1 for 1, while 1 for 2 is not. Out of usage even 5
  // credits do not pay for 1.
  const Case cases[] = {{true, 1, 1, true}, {true, 2, 1, true}, {true, 0, 1, false}, {true, 1, 2, false},
                        {false, 5, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " for " + std::to_string(c.needed) + (c.inUsage ? "" : ", not in usage"));
    // A bare world without content or boot is enough, since only saved values are read, and each
    // case gets a new one.
    engine::testing::World world;
    engine::PlayerPrefs::SetInt(ConsumableMetaSave::kKey, c.amount);
    ConsumableMetaSave::SetInUsage(c.inUsage);
    EXPECT_EQ(ConsumableMetaSave::IsUsable(c.needed), c.usable);
  }
}

}  // namespace
