#pragma once
#include "platform/HapticsService.h"

namespace platform {

// Haptics run locally: pulses go to the journal, with whether they were felt.
// Setting: platform.haptics.active (true), the switch at start.
class LocalHaptics final : public HapticsService {
 public:
  LocalHaptics();
  void SetHapticsActive(bool active) override;
  bool HapticsActive() override;
  void Haptic(HapticType type) override;

 private:
  bool active_;
};

}  // namespace platform
