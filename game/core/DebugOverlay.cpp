/*
 * Builds the bare canvases and rects that the developers' aids draw on. CreateCanvas makes the
 * root, CreateElement adds children and passes them to Place, and Place pins an element to its
 * parent's top-left corner. RectOf undoes Place's sign change, so a rect set by one reads back
 * unchanged from the other.
 */
#include "game/core/DebugOverlay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* DebugOverlay::CreateCanvas(engine::GameObject* owner, int depth) {
  auto* obj = engine::GameObject::Create("DebugOverlay", owner ? owner->transform() : nullptr);
  auto* canvas = obj->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->overrideSorting = true;
  // Depth 0 sorts at 32000 and depth 2 at 31998, so the lower depth lands on top.
  canvas->sortingOrder = kTopSortingOrder - depth;
  engine::RectTransform::Of(obj);
  return obj;
}

engine::GameObject* DebugOverlay::CreateElement(engine::GameObject* parent, const char* name,
                                                const engine::Rect& rect) {
  auto* obj = engine::GameObject::Create(name, parent->transform());
  Place(obj, rect);
  return obj;
}

void DebugOverlay::Place(engine::GameObject* element, const engine::Rect& rect) {
  auto* rt = engine::RectTransform::Of(element);
  rt->anchorMin = rt->anchorMax = {0.f, 1.f};
  rt->pivot = {0.f, 1.f};
  rt->sizeDelta = {rect.width, rect.height};
  // Rects count y downwards, anchored positions upwards: y 305 is stored as -305.
  rt->SetAnchoredPosition({rect.x, -rect.y});
}

engine::Rect DebugOverlay::RectOf(engine::GameObject* element) {
  auto* rt = engine::RectTransform::Of(element);
  glm::vec2 p = rt->anchoredPosition();
  return {p.x, -p.y, rt->sizeDelta.x, rt->sizeDelta.y};
}
