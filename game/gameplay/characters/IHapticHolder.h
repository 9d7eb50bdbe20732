#pragma once

namespace Kvh::Utility {

// A runner part that plays a haptic pulse for an interaction of some strength.
class IHapticHolder {
 public:
  virtual ~IHapticHolder() = default;
  virtual void HapticOnInteraction(int strength) = 0;
};

}  // namespace Kvh::Utility
