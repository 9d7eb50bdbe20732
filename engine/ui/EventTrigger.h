/*
 * Forwards the pointer callbacks this component receives to matching engine Events, passing the
 * same PointerEventData by reference. A change made by a subscriber is therefore visible to the
 * event system afterwards.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Pointer events as engine Events, for content that wires handlers to an
// object instead of writing a component.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  // While enabled, this component makes its object a handler for all eight interfaces, even where
  // an Event has no subscribers. The upward search for a press, click or drag handler stops here,
  // so ancestors do not get those events.
  Event<PointerEventData&> onPointerDown;
  Event<PointerEventData&> onPointerUp;
  Event<PointerEventData&> onPointerClick;
  Event<PointerEventData&> onPointerEnter;
  Event<PointerEventData&> onPointerExit;
  Event<PointerEventData&> onBeginDrag;
  Event<PointerEventData&> onDrag;
  Event<PointerEventData&> onEndDrag;

  void OnPointerDown(PointerEventData& e) override { onPointerDown(e); }
  void OnPointerUp(PointerEventData& e) override { onPointerUp(e); }
  void OnPointerClick(PointerEventData& e) override { onPointerClick(e); }
  void OnPointerEnter(PointerEventData& e) override { onPointerEnter(e); }
  void OnPointerExit(PointerEventData& e) override { onPointerExit(e); }
  void OnBeginDrag(PointerEventData& e) override { onBeginDrag(e); }
  void OnDrag(PointerEventData& e) override { onDrag(e); }
  void OnEndDrag(PointerEventData& e) override { onEndDrag(e); }
};

}  // namespace engine
