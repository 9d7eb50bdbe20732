#pragma once
#include "engine/core/Behaviour.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace DefaultNamespace {

// No interstitial while the object that carries it exists (the bonus level).
class BonusInterstitialBlocker : public engine::Behaviour,
                                 public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace DefaultNamespace
