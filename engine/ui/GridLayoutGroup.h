#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled along startAxis from startCorner.
class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.f, 100.f};
  glm::vec2 spacing{0.f, 0.f};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  glm::vec2 preferredSize() const override;

  // Columns and rows for `count` children at the group's current width/height.
  glm::ivec2 GridShape(int count) const;
};

}  // namespace engine
