/*
 * Lets callers recolour an object without knowing its concrete type.
 */
#pragma once
#include "engine/core/Color.h"

namespace Kvh::Utility {

class IColorChanger {
 public:
  virtual ~IColorChanger() = default;
  virtual void ChangeColor(engine::Color color) = 0;
};

}  // namespace Kvh::Utility
