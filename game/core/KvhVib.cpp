/*
 * Translates the game's vibration types into the platform's haptic types and plays one pulse.
 */
#include "game/core/KvhVib.h"

#include "platform/Platform.h"

namespace Kvh::Utility {

void KvhVib::Vibrate(VibType type) {
  using platform::HapticType;
  // Kept for a value that matches no case; UI shares the medium pulse.
  HapticType h = HapticType::MediumImpact;
  switch (type) {
    case VibType::Light: h = HapticType::LightImpact; break;
    case VibType::Medium:
    case VibType::UI: h = HapticType::MediumImpact; break;
    case VibType::Heavy: h = HapticType::HeavyImpact; break;
    case VibType::Selection: h = HapticType::Selection; break;
    case VibType::Vibrate: h = HapticType::Vibrate; break;
  }
  platform::Haptics().Haptic(h);
}

}  // namespace Kvh::Utility
