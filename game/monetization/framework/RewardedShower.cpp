/*
 * Carries one rewarded video at a time from request to payout. A request that passes the checks
 * leaves its success action here and goes to the ads SDK, whose opened, rewarded, closed and
 * show-failed events then move the state on. The reward event merely records a placement; the
 * close event acts on it. pending_ spans the whole exchange, while opened_ covers the part on
 * screen.
 */
#include "game/monetization/framework/RewardedShower.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/monetization/framework/RewardedVisibilityChangeEventChannel.h"
#include "platform/Journal.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::Ads::Rewarded {

namespace {
void Journal(const std::string& placement, const char* outcome) {
  platform::Journal::Append("monetization", "rewarded-request", {{"placement", placement}, {"outcome", outcome}});
}
}  // namespace

void RewardedShower::Awake() {
  AdShowerBase::Awake();
  RewardedRequestEventChannel::OnRequest.Add(this, &RewardedShower::ShowRewarded);
  auto& ads = platform::Ads();
  ads.OnRewardedVideoOpened.Add(this, &RewardedShower::OnOpened);
  ads.OnRewardedVideoClosed.Add(this, &RewardedShower::OnClosed);
  ads.OnRewardedVideoRewarded.Add(this, &RewardedShower::OnRewarded);
  ads.OnRewardedVideoShowFailed.Add(this, &RewardedShower::OnShowFailed);
}

// The no-ads argument is ignored, so rewarded videos stay available to players who own no-ads.
void RewardedShower::OnSDKReady(bool) { IsInitialized = true; }

void RewardedShower::ShowRewarded(RewardedData data) {
  if (!IsInitialized || !platform::Ads().IsRewardedVideoAvailable()) {
    Journal(data.RewardedPlacementName, "not-available");
    return;
  }
  // A second press while a video is on its way would swap the payout; the
  // video already asked for pays its own caller once.
  if (pending_) {
    Journal(data.RewardedPlacementName, "busy");
    return;
  }
  engine::Log::Info(" ShowRewarded");
  Journal(data.RewardedPlacementName, "shown");
  // The action and pending_ are stored before the SDK is called, so an event raised from inside
  // that call already finds them.
  reward = std::move(data.OnRvEndSuccessfully);
  requested_ = data.RewardedPlacementName;
  pending_ = true;
  platform::Ads().ShowRewardedVideo(data.RewardedPlacementName);
}

void RewardedShower::OnOpened() {
  engine::Log::Info("RewardedShower: rewarded video opened");
  opened_ = true;
  RewardedVisibilityChangeEventChannel::InvokeEvent(true);
  // Drops any placement left from before this opening, so that a reward has to be reported from
  // here on to count.
  _placement.reset();
}

void RewardedShower::OnRewarded(const platform::AdPlacement& placement) {
  engine::Log::Info("RewardedShower: rewarded in " + placement.placementName);
  // A reward reported after the close pays nothing.
  if (opened_) _placement = placement;
}

void RewardedShower::OnClosed() {
  engine::Log::Info("RewardedShower: rewarded video closed");
  // Both members are emptied and both flags cleared before paying. A success action that asks for
  // another video is then not refused as busy, and its new state is not wiped afterwards.
  std::function<void()> pay = std::exchange(reward, {});
  std::optional<platform::AdPlacement> placement = std::exchange(_placement, std::nullopt);
  pending_ = false;
  opened_ = false;
  // Without a placement the video was closed unrewarded: the action is dropped, but the visibility
  // event below still goes out.
  if (placement) {
    platform::Journal::Append("monetization", "reward-paid", {{"placement", placement->placementName}});
    if (pay) pay();
    platform::GameAnalytics().NewDesignEvent(placement->placementName);
  }
  RewardedVisibilityChangeEventChannel::InvokeEvent(false);
}

void RewardedShower::OnShowFailed(const std::string& error) {
  engine::Log::Info("RewardedShower: rewarded video failed to show: " + error);
  // Only the video this shower asked for; its caller keeps its state.
  if (!pending_ || opened_) return;
  pending_ = false;
  // Listeners hear nothing here, as they were not told of an opening either.
  reward = {};
  Journal(requested_, "show-failed");
}

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
