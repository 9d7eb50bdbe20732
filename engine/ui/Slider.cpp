/*
 * Holds a value within a range and maps it to fill and handle anchors, and pointer positions back
 * to values. Setters, range changes and pointer input all end in Set, which clamps, rounds if
 * asked, stores, redraws and then notifies. The direction affects only the mapping to and from the
 * screen, never the stored value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int AxisOf(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom ? 1 : 0; }
}  // namespace

// Runs the current value through Set again, so a value now outside the range is pulled in and
// listeners hear of it.
void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it counts as 0.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::Set(float v, bool notify) {
  // Clamp that stays defined when min > max.
  float c = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) c = std::round(c);
  if (c == value_) {
    // The value may be unchanged while the range around it moved: 5 sits at 0.5 in 0 to 10 but at
    // 0.25 in 0 to 20, so the anchors are refreshed anyway.
    UpdateVisuals();
    return;
  }
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged(value_);
}

void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 mn{0.f}, mx{1.f};
    // A reversed fill grows from the far end: at 0.3 it covers 0.7 to 1.
    if (Reversed(direction))
      mn[axis] = 1.f - t;
    else
      mx[axis] = t;
    fill->anchorMin = mn;
    fill->anchorMax = mx;
  }
  if (RectTransform* h = handleRect.get()) {
    glm::vec2 mn{0.f}, mx{1.f};
    const float at = Reversed(direction) ? 1.f - t : t;
    mn[axis] = mx[axis] = at;
    h->anchorMin = mn;
    h->anchorMax = mx;
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // The handle moves within its parent's rect, or the slider's own.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = h->parentRectTransform();
  if (!area) area = RectTransform::Of(gameObject());
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, nullptr);
  if (!local) return;
  const Rect r = area->rect();
  const int axis = AxisOf(direction);
  const float len = axis == 0 ? r.width : r.height;
  if (len <= 0) return;
  // Pressing 50 units into an area 200 wide gives 0.25, or 0.75 when reversed; in a range of 0 to
  // 10 that stores 2.5 or 7.5.
  float t = ((*local)[axis] - (axis == 0 ? r.x : r.y)) / len;
  t = Mathf::Clamp01(t);
  if (Reversed(direction)) t = 1.f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base records the press and selects the control first, so listeners of the value change
  // already see it pressed.
  Selectable::OnPointerDown(e);
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  SetFromPointer(e);
}

}  // namespace engine
