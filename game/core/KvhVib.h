#pragma once
#include "game/core/VibType.h"

namespace Kvh::Utility {

class KvhVib {
 public:
  // One haptic pulse; the plugin's own on/off flag decides whether it is felt.
  static void Vibrate(VibType type);
};

}  // namespace Kvh::Utility
