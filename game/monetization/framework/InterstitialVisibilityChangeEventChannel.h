#pragma once
#include "engine/core/Event.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Tells the game when a full-screen ad opens (true) and closes (false).
class InterstitialVisibilityChangeEventChannel {
 public:
  static inline engine::Event<bool> OnInterstitialVisibilityChange;
  static void InvokeEvent(bool isVisible) { OnInterstitialVisibilityChange(isVisible); }
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
