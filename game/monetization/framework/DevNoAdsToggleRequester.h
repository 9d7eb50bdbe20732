#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace MorvestaFramework::Monetization::Ads {

// The developer screen's no-ads switch ("IsDebugNoAds"): interstitials stay
// off while it is on.
class DevNoAdsToggleRequester : public engine::Behaviour {
 public:
  engine::Ref<engine::Toggle> toggle;

  static constexpr const char* kKey = "IsDebugNoAds";
  // True exactly when "IsDebugNoAds" holds 1.
  static bool IsDebugNoAds();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Init();
  void OnToggleChanged(bool on);
};

}  // namespace MorvestaFramework::Monetization::Ads
