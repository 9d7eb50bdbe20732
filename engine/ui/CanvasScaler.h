#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;  // ConstantPixelSize
  glm::vec2 referenceResolution{800.f, 600.f};
  // 0 matches the width, 1 the height, in between blends in log space.
  float matchWidthOrHeight = 0.f;

  float ComputeScaleFactor() const;
};

}  // namespace engine
