#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"

// The developers' on-screen aids (frame counter, error log) are drawn as a
// screen-space canvas of their own, placed like immediate-mode controls:
// rects in screen pixels from the top-left corner. A lower depth draws on
// top, as in an immediate-mode pass.
class DebugOverlay {
 public:
  // A root canvas object under `owner`, drawn above the game's canvases.
  static engine::GameObject* CreateCanvas(engine::GameObject* owner, int depth);
  // A child element of `parent` covering `rect` (top-left screen pixels).
  static engine::GameObject* CreateElement(engine::GameObject* parent, const char* name, const engine::Rect& rect);
  // Moves an element to `rect`.
  static void Place(engine::GameObject* element, const engine::Rect& rect);
  // The rect an element covers, in top-left screen pixels.
  static engine::Rect RectOf(engine::GameObject* element);

  static constexpr int kTopSortingOrder = 32000;
};
