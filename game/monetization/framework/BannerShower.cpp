/*
 * Follows one flag, listening_: the ready call loads the banner and starts taking show and hide
 * requests, and a no-ads change undoes both. A change that comes before the ready call does
 * nothing here, and the isNoAds argument then decides.
 */
#include "game/monetization/framework/BannerShower.h"

#include "game/monetization/framework/BannerVisibilityChangeRequestEventChannel.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::Ads::Banner {

using Common::NoAdsStatusChangeEventChannel;

void BannerShower::Awake() {
  AdShowerBase::Awake();
  NoAdsStatusChangeEventChannel::OnNoAdsStatusChange.Add(this, &BannerShower::OnNoAdsStatusChange);
}

void BannerShower::OnSDKReady(bool isNoAds) {
  // The second test keeps a repeated ready call from loading another banner and subscribing twice.
  if (isNoAds || listening_) return;
  platform::Ads().LoadBanner(platform::BannerSize::Adaptive, _bannerPosition);
  BannerVisibilityChangeRequestEventChannel::OnBannerVisibilityChangeRequest.Add(this, &BannerShower::ShowOrHideBanner);
  listening_ = true;
}

void BannerShower::ShowOrHideBanner(bool isVisible) {
  if (isVisible)
    platform::Ads().DisplayBanner();
  else
    platform::Ads().HideBanner();
}

// The player paid for no ads: the banner goes now, not at the next start.
void BannerShower::OnNoAdsStatusChange() {
  if (!listening_) return;
  listening_ = false;
  // Unsubscribed before the banner is destroyed, so a later show request does not reach it through
  // this shower.
  BannerVisibilityChangeRequestEventChannel::OnBannerVisibilityChangeRequest.Remove(this, &BannerShower::ShowOrHideBanner);
  platform::Ads().HideBanner();
  platform::Ads().DestroyBanner();
}

}  // namespace MorvestaFramework::Monetization::Ads::Banner
