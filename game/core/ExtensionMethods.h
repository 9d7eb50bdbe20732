#pragma once

namespace Kvh::Utility {

class ExtensionMethods {
 public:
  // Maps value from [from1, to1] onto [from2, to2] without clamping. An empty
  // source range (to1 == from1) gives from2 instead of a division by zero.
  static float Remap(float value, float from1, float to1, float from2, float to2);
};

}  // namespace Kvh::Utility
