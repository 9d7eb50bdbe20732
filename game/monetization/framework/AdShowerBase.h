#pragma once
#include "engine/core/Behaviour.h"

namespace MorvestaFramework::Monetization::Ads {

// Common base of the interstitial, rewarded and banner showers: each starts
// on the framework's ready signal.
class AdShowerBase : public engine::Behaviour {
 public:
  virtual void OnSDKReady(bool isNoAds) = 0;

 protected:
  // Subscribes OnSDKReady; a subclass that needs more runs this first.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MorvestaFramework::Monetization::Ads
