#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A scroll position (0..1) with a handle size (0..1), usually driven by a
// ScrollRect.
class Scrollbar : public Selectable, public IDragHandler {
 public:
  Event<float> onValueChanged;
  Ref<RectTransform> handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  // 0 or 1: continuous; otherwise the value snaps to that many steps.
  int numberOfSteps = 0;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float s);

  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float value_ = 0.f;
  float size_ = 0.2f;
};

}  // namespace engine
