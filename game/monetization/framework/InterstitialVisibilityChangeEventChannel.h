#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Tells the game when a full-screen ad opens (true) and closes (false).
class InterstitialVisibilityChangeEventChannel {
 public:
  static inline engine::Event<bool> OnInterstitialVisibilityChange;
  static void InvokeEvent(bool isVisible) { OnInterstitialVisibilityChange(isVisible); }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.InterstitialVisibilityChangeEventChannel", [] {
    OnInterstitialVisibilityChange.Clear();
  }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
