/*
 * Lays children out one after another along a main axis and aligns them on the other. `vertical_`
 * picks the main axis as a vec2 index (0 for x, 1 for y), so one body serves rows and columns.
 * SetLayout settles the sizes and their total before placing anything, since the starting position
 * depends on that total.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
  const int axis = vertical_ ? 1 : 0, cross = 1 - axis;
  const auto kids = rectChildren();
  glm::vec2 out{padding.horizontal(), padding.vertical()};
  float along = 0.f, across = 0.f;
  for (auto* k : kids) {
    const glm::vec2 p = PreferredSizeOf(*k);
    along += p[axis];
    across = std::max(across, p[cross]);
  }
  // The empty check keeps the unsigned size() - 1 from wrapping to a huge number.
  if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
  out[axis] += along;
  out[cross] += across;
  return out;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto kids = rectChildren();
  if (kids.empty()) return;
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  const int axis = vertical_ ? 1 : 0, cross = 1 - axis;
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

  const Rect r = RectTransform::Of(gameObject())->rect();
  const glm::vec2 avail{r.width - padding.horizontal(), r.height - padding.vertical()};
  const glm::vec2 start{padding.left, padding.top};
  const glm::vec2 align = AlignmentFraction();

  std::vector<glm::vec2> sizes;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (auto* k : kids) {
    glm::vec2 s = k->rect().size();
    const glm::vec2 pref = PreferredSizeOf(*k);
    if (control[axis]) s[axis] = pref[axis];
    if (control[cross]) s[cross] = expand[cross] ? avail[cross] : pref[cross];
    total += s[axis];
    sizes.push_back(s);
  }
  if (control[axis] && expand[axis] && total < avail[axis]) {
    // With 300 available and three children totalling 240 including spacing, each grows by 20.
    const float extra = (avail[axis] - total) / static_cast<float>(kids.size());
    for (auto& s : sizes) s[axis] += extra;
    total = avail[axis];
  }

  // When the children overflow, the difference is negative, so a nonzero alignment fraction moves
  // the start back past the padding.
  float pos = start[axis] + (avail[axis] - total) * align[axis];
  for (size_t i = 0; i < kids.size(); ++i) {
    glm::vec2 at;
    at[axis] = pos;
    at[cross] = start[cross] + (avail[cross] - sizes[i][cross]) * align[cross];
    Place(*kids[i], at.x, at.y, sizes[i]);
    pos += sizes[i][axis] + spacing;
  }
}

}  // namespace engine
