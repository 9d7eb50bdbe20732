#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/monetization/framework/InterstitialData.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Where game code asks for an interstitial.
class InterstitialRequestEventChannel {
 public:
  static inline engine::Event<InterstitialData> OnRequest;
  static void InvokeEvent(InterstitialData data) {
    if (OnRequest.HasSubscribers()) OnRequest(std::move(data));
  }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.InterstitialRequestEventChannel", [] { OnRequest.Clear(); }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
