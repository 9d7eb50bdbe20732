/*
 * Fits the list to the screen's shape on every enable, after resetting the scroll bar's size and
 * value.
 */
#include "game/ui/ScrollPanelRescaler.h"

#include "engine/render/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

void ScrollPanelRescaler::OnEnable() {
  Layout(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void ScrollPanelRescaler::Layout(float width, float height) {
  if (auto* s = sb.get()) {
    s->SetSize(0.18f);
    s->SetValue(1.f);
  }
  auto* rect = engine::RectTransform::Of(gameObject());
  // A height of zero would make the ratio below meaningless.
  if (!rect || height <= 0.f) return;
  // 1080 x 2400 gives 0.45 and small cells; 1536 x 2048 gives 0.75 and large ones.
  if (width / height <= kTallScreen) {
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    if (auto* g = glg.get()) g->cellSize = {225.f, 225.f};
    return;
  }
  rect->anchorMin = {0.f, 0.5f};
  rect->anchorMax = {1.f, 0.5f};
  rect->pivot = {0.5f, 0.5f};
  // With the anchors at both sides, zero x offsets fill the parent's width.
  rect->SetOffsetMin({0.f, rect->offsetMin().y});
  rect->SetOffsetMax({0.f, rect->offsetMax().y});
  if (auto* g = glg.get()) g->cellSize = {450.f, 450.f};
}
