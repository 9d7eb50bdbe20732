#pragma once
#include <functional>
#include <string>

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// The caller's continuation of an interstitial request.
struct InterstitialCallbackData {
  std::function<void()> OnInterstitialClose;  // may be empty
  // Run the action when the request arrives instead of after the ad.
  bool isBeforeInterstitial = false;
};

// One interstitial request, copied on every hand-over.
struct InterstitialData {
  bool NoNeedToCheckIsThereInterstitial = false;  // skip the readiness query
  bool OverrideTimer = false;                     // ignore the cooldown
  std::string interstitialName;                   // the placement
  Interstitials::InterstitialCallbackData InterstitialCallbackData;
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
