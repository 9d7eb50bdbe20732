#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
  // Blend the width and height ratios in log space so that halving one
  // and doubling the other cancel out at a match of 0.5.
  const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  return std::exp2(Mathf::Lerp(w, h, matchWidthOrHeight));
}

}  // namespace engine
