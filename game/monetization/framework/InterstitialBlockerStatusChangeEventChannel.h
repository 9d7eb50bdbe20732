#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Blockers tell the shower their state: true adds, false removes.
class InterstitialBlockerStatusChangeEventChannel {
 public:
  static inline engine::Event<IInterstitialBlocker*, bool> OnBlockerStatusChange;
  static void Invoke(IInterstitialBlocker* blocker, bool status) { OnBlockerStatusChange(blocker, status); }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.InterstitialBlockerStatusChangeEventChannel", [] {
    OnBlockerStatusChange.Clear();
  }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
