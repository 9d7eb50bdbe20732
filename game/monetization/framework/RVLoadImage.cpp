/*
 * Keeps two objects in opposite active states, driven by the rewarded-video events through Apply.
 * Awake also queries the current state once, so the objects are right before the first event
 * arrives.
 */
#include "game/monetization/framework/RVLoadImage.h"

#include "engine/core/GameObject.h"
#include "platform/Platform.h"

void RVLoadImage::Awake() {
  auto& ads = platform::Ads();
  // An event without ad info counts as unavailable.
  availableToken_ = ads.OnRewardedVideoAdAvailable.Add(this, [this](const platform::AdInfo* info) { Apply(info != nullptr); });
  unavailableToken_ = ads.OnRewardedVideoAdUnavailable.Add(this, [this] { Apply(false); });
  Apply(ads.IsRewardedVideoAvailable());
}

void RVLoadImage::OnDestroy() {
  platform::Ads().OnRewardedVideoAdAvailable.Remove(availableToken_);
  platform::Ads().OnRewardedVideoAdUnavailable.Remove(unavailableToken_);
}

void RVLoadImage::Apply(bool available) {
  if (auto* g = rvReadyObjWin.get()) g->SetActive(available);
  if (auto* g = loadingObjWin.get()) g->SetActive(!available);
}
