/*
 * Shows placement progress as the length of a single piece, which Update eases towards its target.
 * Start settles the mode by the saved flag: without it this object switches itself off, with it
 * the separate steps are switched off.
 */
#include "game/gameplay/world/PlacerScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Renderer.h"
#include "game/core/SavedRange.h"

void PlacerScaler::Start() {
  if (!Kvh::Save::SavedRange::Flag("straight")) {
    gameObject()->SetActive(false);
    return;
  }
  for (auto& p : allPlacer)
    if (auto* r = p.get()) r->gameObject()->SetActive(false);
}

void PlacerScaler::Update() {
  auto* piece = straightPlacer.get();
  // Nothing to measure against without steps.
  if (!piece || allPlacer.empty()) return;
  int shown = 0;
  // Start deactivates the step objects, not their renderers' enabled flags, so those flags can
  // still be counted here.
  for (auto& p : allPlacer)
    if (auto* r = p.get(); r && r->enabled()) ++shown;
  // With maxSize 10 and 3 of 12 steps shown, the target is 2.5.
  size = maxSize * static_cast<float>(shown) / static_cast<float>(allPlacer.size());
  glm::vec3 scale = piece->localScale();
  // The step is per frame, not per second: at lerpSpeed 0.1 a scale of 0 aimed at 2.5 goes to
  // 0.25, then 0.475.
  scale.z = engine::Mathf::LerpUnclamped(scale.z, size, engine::Mathf::Clamp01(lerpSpeed));
  piece->SetLocalScale(scale);
}
