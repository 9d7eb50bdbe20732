/*
 * Colours a halo through the renderer looked up in Awake; without a renderer both calls do
 * nothing.
 */
#include "game/gameplay/world/PassStateHalo.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

void PassStateHalo::Awake() { renderer = GetComponent<engine::Renderer>(); }

void PassStateHalo::SetColor(engine::Color colour) {
  if (auto* r = renderer.get()) r->material()->SetColor(colour);
}

void PassStateHalo::Flash() {
  auto* r = renderer.get();
  if (!r) return;
  // Two yoyo loops make one trip out and one back, so the material ends on its earlier colour.
  engine::Tween::ColorTo(r->material(), engine::Color::white(), 0.25f).SetLoops(2, engine::LoopType::Yoyo).SetLink(this);
}
