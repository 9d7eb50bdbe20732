#pragma once
#include "engine/core/DataAsset.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// Interstitial timing, loaded from "InterstitialConfig"; one shared instance,
// so a change made at run time is seen by every reader. Times in seconds.
struct InterstitialConfig : engine::DataAsset {
  static constexpr const char* kPath = "InterstitialConfig";

  bool UseCountdownUI = false;  // mid-level interstitials are announced by a countdown
  bool UseNoTouch = false;
  int CountdownTime = 3;
  float DefaultAndroidCooldown = 0;
  float DefaultIosCooldown = 0;
  float AfterRvAndroidCooldown = 0;
  float AfterRvIosCooldown = 0;
  float AndroidMaxTimeWithoutInterstitial = 0;
  float IosMaxTimeWithoutInterstitial = 0;
  float AndroidNoTouchCooldown = 0;
  float IosNoTouchCooldown = 0;

  float GetCooldown(bool isAfterRv) const { return isAfterRv ? AfterRvAndroidCooldown : DefaultAndroidCooldown; }
  float GetMaxTime() const { return AndroidMaxTimeWithoutInterstitial; }
  float GetNoTouchCooldown() const { return AndroidNoTouchCooldown; }

  // Every field is required: a missing one is a content error naming it.
  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
