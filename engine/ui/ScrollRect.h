#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

// Scrolls a content rect inside a viewport by dragging, with inertia in
// unscaled time. Normalised positions: 0 is left / bottom, 1 right / top.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  // The visible area; this object's rect when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  glm::vec2 velocity{0.f};
  Event<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  void StopMovement() { velocity = {0.f, 0.f}; }
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  Rect ViewRect() const;
  Rect ContentRectInView() const;
  glm::vec2 ClampOffset(glm::vec2 offset) const;
  void MoveContent(glm::vec2 delta);
  void SyncScrollbars();
  bool dragging_ = false;
  glm::vec2 lastPosition_{0.f};
};

}  // namespace engine
