#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/monetization/framework/RewardedData.h"

namespace MorvestaFramework::Monetization::Ads::Rewarded {

// Where game code asks for a rewarded video.
class RewardedRequestEventChannel {
 public:
  static inline engine::Event<RewardedData> OnRequest;
  static void InvokeEvent(std::string placement, std::function<void()> onSuccess) {
    if (OnRequest.HasSubscribers()) OnRequest(RewardedData{std::move(placement), std::move(onSuccess)});
  }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.RewardedRequestEventChannel", [] { OnRequest.Clear(); }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
