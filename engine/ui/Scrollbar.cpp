/*
 * Keeps a clamped position and handle size and shows them through the handle's anchors. Code and
 * drags both go through Set, which snaps the value, drops repeats, and moves the handle before
 * listeners are told.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
bool Reversed(ScrollbarDirection d) { return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom; }
int AxisOf(ScrollbarDirection d) {
  return d == ScrollbarDirection::BottomToTop || d == ScrollbarDirection::TopToBottom ? 1 : 0;
}
}  // namespace

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  size_ = Mathf::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  float c = Mathf::Clamp01(v);
  // With 5 steps there are 4 intervals, so 0.6 becomes 2.4, rounds to 2 and is stored as 0.5.
  if (numberOfSteps > 1) c = std::round(c * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  const int axis = AxisOf(direction);
  const float v = Reversed(direction) ? 1.f - value_ : value_;
  // The handle travels only the part it doesn't fill: size 0.2 and value 0.5 give anchors from 0.4
  // to 0.6.
  const float start = (1.f - size_) * v;
  glm::vec2 mn{0.f}, mx{1.f};
  mn[axis] = start;
  mx[axis] = start + size_;
  h->anchorMin = mn;
  h->anchorMax = mx;
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  RectTransform* area = handleRect ? handleRect->parentRectTransform() : nullptr;
  if (!area) area = RectTransform::Of(gameObject());
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, nullptr);
  if (!local) return;
  const Rect r = area->rect();
  const int axis = AxisOf(direction);
  const float len = (axis == 0 ? r.width : r.height) * (1.f - size_);
  if (len <= 0) return;
  const float handleHalf = (axis == 0 ? r.width : r.height) * size_ * 0.5f;
  // Inverse of UpdateVisuals, centring the handle on the pointer. In an area 200 wide with size
  // 0.2, a pointer 100 from the left gives (100 - 20) / 160 = 0.5.
  float t = ((*local)[axis] - (axis == 0 ? r.x : r.y) - handleHalf) / len;
  t = Mathf::Clamp01(t);
  SetValue(Reversed(direction) ? 1.f - t : t);
}

}  // namespace engine
