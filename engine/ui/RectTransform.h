#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// The 2D layout of a UI element, kept beside its Transform. Anchors are
// fractions of the parent's rect; the pivot is a fraction of this rect.
// The Transform's local x/y stays the one source of the element's position:
// anchoredPosition is read from and written to it, so moving the Transform
// (a tween, a re-parent) and moving the anchored position agree.
class RectTransform : public Component {
 public:
  // The object's RectTransform, added if it has none.
  static RectTransform* Of(GameObject* g);

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  // Size beyond the anchors' span (the plain size when both anchors meet).
  glm::vec2 sizeDelta{100.f, 100.f};

  // Position of the pivot relative to the anchors' reference point.
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);
  glm::vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(glm::vec3 p);

  // This element's rectangle in its own local space (the pivot at 0, 0).
  Rect rect() const;
  // The rect the anchors refer to: the parent's, or the screen (divided by
  // the scale factor) for a root canvas; zero size without either.
  Rect parentRect() const;
  // The parent's RectTransform, if the direct parent has one.
  RectTransform* parentRectTransform() const;

  // Edges relative to the anchors (lower-left and upper-right corners).
  glm::vec2 offsetMin() const;
  void SetOffsetMin(glm::vec2 v);
  glm::vec2 offsetMax() const;
  void SetOffsetMax(glm::vec2 v);

  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors to one parent edge and sets the inset from it and the size.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners, in x/y.
  Rect worldRect() const;

 private:
  glm::vec2 AnchorReference() const;
};

}  // namespace engine
