#pragma once
#include "engine/core/Behaviour.h"

namespace MorvestaFramework::Monetization::Common {

// Turns the publisher SDK's readiness into OnSdkReadyEvent. Lives in the
// boot scene and is kept across scene loads.
class MonetizationInitializer : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnSdkReady();
};

}  // namespace MorvestaFramework::Monetization::Common
