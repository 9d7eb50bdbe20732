#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Common {

// No-ads changes: the player bought it (OnNoAdsStatusChange), or the
// developer switch moved (DebugNoAdsChange).
class NoAdsStatusChangeEventChannel {
 public:
  static inline engine::Event<> OnNoAdsStatusChange;
  static inline engine::Event<bool> DebugNoAdsChange;
  static void Invoke() { OnNoAdsStatusChange(); }
  static void InvokeDebug(bool debugNoAds) { DebugNoAdsChange(debugNoAds); }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.NoAdsStatusChangeEventChannel", [] {
    OnNoAdsStatusChange.Clear();
    DebugNoAdsChange.Clear();
  }};
};

}  // namespace MorvestaFramework::Monetization::Common
