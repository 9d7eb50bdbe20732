/*
 * Shared helpers for layout groups: they choose the children to lay out, measure them and place
 * them, while SetLayout in a derived class decides the arrangement. A group is registered with
 * UISystem while it is active.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform()->children()) {
    GameObject* g = c->gameObject();
    if (!g->activeInHierarchy()) continue;
    auto* rt = g->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = g->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

// Each later source overrides the earlier one: the current rect, then an enabled nested group or
// else a text, then the LayoutElement per axis. A minimum also raises a preferred size, so
// preferred 80 with minimum 100 gives 100.
glm::vec2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
  glm::vec2 size = child.rect().size();
  if (auto* g = child.GetComponent<LayoutGroup>(); g && g->enabled())
    size = g->preferredSize();
  else if (auto* t = child.GetComponent<Text>(); t && t->enabled())
    size = {t->preferredWidth(), t->preferredHeight()};
  if (auto* le = child.GetComponent<LayoutElement>(); le && le->enabled()) {
    if (le->preferredWidth >= 0) size.x = le->preferredWidth;
    if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    if (le->minWidth >= 0) size.x = std::max(size.x, le->minWidth);
    if (le->minHeight >= 0) size.y = std::max(size.y, le->minHeight);
  }
  return size;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, glm::vec2 size) const {
  // Anchors go first because SetAnchoredPosition measures from them. With a centred pivot, size
  // 100 x 40 at (10, 20) gives (60, -40).
  child.anchorMin = child.anchorMax = {0.f, 1.f};
  child.sizeDelta = size;
  child.SetAnchoredPosition({x + child.pivot.x * size.x, -(y + (1.f - child.pivot.y) * size.y)});
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
  // Relies on TextAnchor being declared row by row: MiddleRight is 5, giving x = 2 * 0.5 = 1 and y
  // = 1 * 0.5 = 0.5.
  const int i = static_cast<int>(childAlignment);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void LayoutGroup::OnActivate() { UISystem::AddLayout(this); }
void LayoutGroup::OnDeactivate() { UISystem::RemoveLayout(this); }

}  // namespace engine
