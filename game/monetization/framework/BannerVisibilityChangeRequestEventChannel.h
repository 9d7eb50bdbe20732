#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Ads::Banner {

// Where the game asks for the banner to be shown (true) or hidden (false).
class BannerVisibilityChangeRequestEventChannel {
 public:
  static inline engine::Event<bool> OnBannerVisibilityChangeRequest;
  static void InvokeEvent(bool isVisible) {
    if (OnBannerVisibilityChangeRequest.HasSubscribers()) OnBannerVisibilityChangeRequest(isVisible);
  }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.BannerVisibilityChangeRequestEventChannel", [] {
    OnBannerVisibilityChangeRequest.Clear();
  }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Banner
