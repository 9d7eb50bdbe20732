#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Places the active children of its object (skipping those whose
// LayoutElement ignores layout). Children are anchored to the group's
// top-left corner. Applied at the end of every frame and by
// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Positions (and, if the group controls them, sizes) the children now.
  virtual void SetLayout() = 0;
  // The size the children need, padding included.
  virtual glm::vec2 preferredSize() const = 0;

  // The children this group lays out, in sibling order.
  std::vector<RectTransform*> rectChildren() const;

  // A child's preferred size: its LayoutElement's, else its current size.
  static glm::vec2 PreferredSizeOf(const RectTransform& child);

 protected:
  // Puts a child's top-left corner at (x, y) below and right of the group's
  // top-left corner, with the given size.
  void Place(RectTransform& child, float x, float y, glm::vec2 size) const;
  // Alignment fractions along x (0 left .. 1 right) and y (0 top .. 1 bottom).
  glm::vec2 AlignmentFraction() const;

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
