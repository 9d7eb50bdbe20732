#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Common {

// Holds whether the player owns no-ads: the SDK's answer at ready time, then
// true for good after a no-ads purchase. Lives on a kept boot object.
class NoAdsChecker : public engine::Behaviour {
 public:
  static inline bool isNoAds = false;
  static bool IsNoAds() { return isNoAds; }

  static constexpr const char* kNoAdsWithoutSsKey = "IsNoAdsWithoutSS";

 protected:
  void Awake() override;

 private:
  void OnReady(bool noAds);
  void OnNoAdsStatusChange();
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.NoAdsChecker", [] { isNoAds = false; }};
};

}  // namespace MorvestaFramework::Monetization::Common
