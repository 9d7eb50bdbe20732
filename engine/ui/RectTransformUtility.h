#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI element spaces, and 2D overlap of
// UI elements. A null camera means a screen-space overlay canvas, whose
// world units are screen pixels.
class RectTransformUtility {
 public:
  static glm::vec2 WorldToScreenPoint(const Camera* cam, const glm::vec3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rt, glm::vec2 screenPoint, const Camera* cam = nullptr);
  // The screen point in the element's local space (pivot at 0, 0).
  static std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rt, glm::vec2 screenPoint,
                                                                     const Camera* cam = nullptr);
  static std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rt, glm::vec2 screenPoint,
                                                                     const Camera* cam = nullptr);
  // True when the two elements' world rectangles intersect; rotated
  // elements are compared as rotated quads. Touching edges do not count.
  static bool Overlaps(const RectTransform& a, const RectTransform& b);
};

}  // namespace engine
