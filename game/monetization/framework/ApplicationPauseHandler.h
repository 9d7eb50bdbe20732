#pragma once
#include "engine/core/Behaviour.h"

namespace MorvestaFramework::Monetization::Ads {

// Passes application pause to the ad-mediation SDK and pauses all audio
// with it.
class ApplicationPauseHandler : public engine::Behaviour {
 public:
  // Kept for callers of the framework; it does nothing.
  void OnApplicationPauseOnAds(bool /*isPaused*/) {}

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace MorvestaFramework::Monetization::Ads
