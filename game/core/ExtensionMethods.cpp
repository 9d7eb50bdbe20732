/*
 * Linear range mapping: 5 in [0, 10] onto [100, 200] gives 150.
 */
#include "game/core/ExtensionMethods.h"

namespace Kvh::Utility {

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
  if (to1 == from1) return from2;
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace Kvh::Utility
