/*
 * Switches the loading marker from the ad service's availability events. Start subscribes and
 * OnDestroy unsubscribes with the stored tokens. Until the first event arrives, the marker keeps
 * the state it has in the scene.
 */
#include "game/ui/TicketAbRvChecker.h"

#include "platform/AdMediationSdk.h"
#include "platform/Platform.h"

void TicketAbRvChecker::Start() {
  auto& ads = platform::Ads();
  // An availability without ad information is no video.
  available_ = ads.OnRewardedVideoAdAvailable.Add(this, [this](const platform::AdInfo* info) { Show(info != nullptr); });
  unavailable_ = ads.OnRewardedVideoAdUnavailable.Add(this, [this] { Show(false); });
}

void TicketAbRvChecker::OnDestroy() {
  auto& ads = platform::Ads();
  if (available_) ads.OnRewardedVideoAdAvailable.Remove(available_);
  if (unavailable_) ads.OnRewardedVideoAdUnavailable.Remove(unavailable_);
}

void TicketAbRvChecker::Show(bool ready) {
  if (auto* g = loadingObj.get()) g->SetActive(!ready);
}
