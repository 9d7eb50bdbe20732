/*
 * Finds the scroll bar in Awake, then sets its value in Start.
 */
#include "game/ui/ScrollSizer.h"

#include "engine/ui/Scrollbar.h"

void ScrollSizer::Awake() {
  sb = GetComponent<engine::Scrollbar>();
  if (auto* s = sb.get()) s->SetSize(0.f);
}

void ScrollSizer::Start() {
  if (auto* s = sb.get()) s->SetValue(1.f);
}
