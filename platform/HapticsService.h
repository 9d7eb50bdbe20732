#pragma once

namespace platform {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Selection, Vibrate };

// The haptics plugin: one pulse of a kind, felt only while haptics are on.
class HapticsService {
 public:
  virtual ~HapticsService() = default;

  virtual void SetHapticsActive(bool active) = 0;
  virtual bool HapticsActive() = 0;
  virtual void Haptic(HapticType type) = 0;
};

}  // namespace platform
