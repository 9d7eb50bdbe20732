#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Ads::Rewarded {

// Tells the game when a rewarded video opens (true) and closes (false).
class RewardedVisibilityChangeEventChannel {
 public:
  static inline engine::Event<bool> OnRewardedVisibilityChange;
  static void InvokeEvent(bool isVisible) { OnRewardedVisibilityChange(isVisible); }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.RewardedVisibilityChangeEventChannel", [] {
    OnRewardedVisibilityChange.Clear();
  }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
