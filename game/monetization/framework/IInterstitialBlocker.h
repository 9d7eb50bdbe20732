#pragma once

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Marker: while at least one blocker is registered with the shower, no
// interstitial is shown.
class IInterstitialBlocker {
 public:
  virtual ~IInterstitialBlocker() = default;
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
