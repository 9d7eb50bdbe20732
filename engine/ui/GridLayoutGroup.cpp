/*
 * Arranges children in cells of equal size. GridShape turns a child count into columns and rows;
 * preferredSize converts that shape to a size, and SetLayout uses it to align the whole block and
 * place the children, so both must keep using GridShape to agree.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridShape(int count) const {
  // Zero children are treated as one, so columns and rows are both at least 1.
  const int n = std::max(1, count);
  const Rect r = RectTransform::Of(gameObject())->rect();
  auto fit = [](float space, float cell, float gap) {
    // One gap is added to the space because n cells need only n - 1 gaps: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  int cols = 1, rows = 1;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      cols = std::max(1, constraintCount);
      // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
      rows = (n + cols - 1) / cols;
      break;
    case GridConstraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      cols = (n + rows - 1) / rows;
      break;
    case GridConstraint::Flexible:
      if (startAxis == GridAxis::Horizontal) {
        cols = std::min(n, fit(r.width - padding.horizontal(), cellSize.x, spacing.x));
        rows = (n + cols - 1) / cols;
      } else {
        rows = std::min(n, fit(r.height - padding.vertical(), cellSize.y, spacing.y));
        cols = (n + rows - 1) / rows;
      }
      break;
  }
  return {cols, rows};
}

glm::vec2 GridLayoutGroup::preferredSize() const {
  const glm::ivec2 shape = GridShape(static_cast<int>(rectChildren().size()));
  return {padding.horizontal() + static_cast<float>(shape.x) * cellSize.x + static_cast<float>(shape.x - 1) * spacing.x,
          padding.vertical() + static_cast<float>(shape.y) * cellSize.y + static_cast<float>(shape.y - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
  const auto kids = rectChildren();
  if (kids.empty()) return;
  const glm::ivec2 shape = GridShape(static_cast<int>(kids.size()));
  const Rect r = RectTransform::Of(gameObject())->rect();
  const glm::vec2 block{static_cast<float>(shape.x) * cellSize.x + static_cast<float>(shape.x - 1) * spacing.x,
                        static_cast<float>(shape.y) * cellSize.y + static_cast<float>(shape.y - 1) * spacing.y};
  const glm::vec2 align = AlignmentFraction();
  const float x0 = padding.left + (r.width - padding.horizontal() - block.x) * align.x;
  const float y0 = padding.top + (r.height - padding.vertical() - block.y) * align.y;
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  for (size_t i = 0; i < kids.size(); ++i) {
    const int idx = static_cast<int>(i);
    // In a grid of 3 columns and 2 rows, index 4 lands in column 1, row 1 when filling
    // horizontally, and in column 2, row 0 when filling vertically.
    int col = startAxis == GridAxis::Horizontal ? idx % shape.x : idx / shape.y;
    int row = startAxis == GridAxis::Horizontal ? idx / shape.x : idx % shape.y;
    if (fromRight) col = shape.x - 1 - col;
    if (fromBottom) row = shape.y - 1 - row;
    Place(*kids[i], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
          y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
  }
}

}  // namespace engine
