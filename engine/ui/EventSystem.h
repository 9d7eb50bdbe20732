#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// Turns Input's touches and mouse into pointer events on UI elements. It
// runs at the start of every frame once any canvas has been active:
// touches are used when present, the mouse otherwise (touches that also
// drive the simulated mouse are not sent twice).
class EventSystem {
 public:
  // Pixels a pressed pointer must move before a drag begins.
  static inline float pixelDragThreshold = 10.f;

  // Hit UI elements at a screen point, topmost first.
  static std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
  static GameObject* RaycastTop(glm::vec2 screenPoint);
  // True when the pointer (a finger id, or -1 for the mouse) is over a UI element.
  static bool IsPointerOverGameObject(int pointerId = -1);

  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* g);

  // The pointer data of a pointer currently tracked, or nullptr.
  static const PointerEventData* GetPointer(int pointerId);

  // Reads Input and dispatches now (the frame loop calls it).
  static void Process();
  static void Reset();
};

}  // namespace engine
