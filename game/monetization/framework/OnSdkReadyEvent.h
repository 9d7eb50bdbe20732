#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Common {

// The framework's own ready signal, raised once the publisher SDK is ready,
// with whether the player owns no-ads.
class OnSdkReadyEvent {
 public:
  static inline engine::Event<bool> OnReady;
  static void InvokeReady(bool isNoAds) {
    if (OnReady.HasSubscribers()) OnReady(isNoAds);
  }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.OnSdkReadyEvent", [] { OnReady.Clear(); }};
};

}  // namespace MorvestaFramework::Monetization::Common
