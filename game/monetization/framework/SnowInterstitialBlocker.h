#pragma once
#include "engine/core/Behaviour.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace DefaultNamespace {

// The snow levels' blocker: it waits for the SDK and registers nothing, so
// snow levels show interstitials as other levels do; its release when
// destroyed is harmless.
class SnowInterstitialBlocker : public engine::Behaviour,
                                public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitForSdk();
};

}  // namespace DefaultNamespace
