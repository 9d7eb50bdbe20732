#pragma once
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

// One pointer (a finger or the mouse) as the UI sees it during a press.
// Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
  int pointerId = 0;  // finger id; -1 for the mouse
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};
  glm::vec2 pressPosition{0.f};
  int clickCount = 0;
  float clickTime = 0.f;  // unscaled time of the last click
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool used = false;

  // The object under the pointer now, and the handlers found at press time.
  Ref<GameObject> pointerCurrentRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
};

}  // namespace engine
