#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/monetization/framework/InterstitialConfig.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Asks for the "NoTouch" interstitial when the screen was not touched for
// AndroidNoTouchCooldown seconds of game time. Lives on a kept boot object.
class NoTouchInterstitialRequester : public engine::Behaviour {
 public:
  std::shared_ptr<InterstitialConfig> _config;
  bool IsActive = false;
  float LastTouchTime = 0;

  void Activate(bool isNoAds);

  static constexpr const char* kNoTouch = "NoTouch";

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
