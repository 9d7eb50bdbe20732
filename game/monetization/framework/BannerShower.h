#pragma once
#include "game/monetization/framework/AdShowerBase.h"
#include "platform/AdMediationSdk.h"

namespace MorvestaFramework::Monetization::Ads::Banner {

// Loads the banner once the SDK is ready (unless the player owns no-ads)
// and shows or hides it on request. A no-ads purchase takes it away for good.
// Lives on a kept boot object.
class BannerShower : public AdShowerBase {
 public:
  platform::BannerPosition _bannerPosition = platform::BannerPosition::Bottom;

  void OnSDKReady(bool isNoAds) override;
  void ShowOrHideBanner(bool isVisible);
  // Loaded at ready time and not taken away by a purchase since.
  bool IsListening() const { return listening_; }

 protected:
  void Awake() override;

 private:
  void OnNoAdsStatusChange();
  bool listening_ = false;
};

}  // namespace MorvestaFramework::Monetization::Ads::Banner
