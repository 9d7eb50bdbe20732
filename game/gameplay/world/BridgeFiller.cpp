/*
 * Shows a bridge's progress on a pipe through one property block shared by the pipe's renderers.
 * Start collects those renderers, subscribes to the step holder and writes the fill range; each
 * placement then rebuilds the gradient, updates the fill amount and colour and hands the block to
 * the renderers again. Outside the snow race Start returns at once, so no placement reaches this
 * object.
 */
#include "game/gameplay/world/BridgeFiller.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/PlacerHolder.h"

void BridgeFiller::Start() {
  if (Kvh::Save::SaveSystem::SnowRace() != 1) return;
  pipeRenderers_.clear();
  if (auto* pipe = pipeHolder.get())
    for (auto* r : pipe->GetComponentsInChildren<engine::Renderer>(true)) {
      r->SetSharedMaterial(_material);
      pipeRenderers_.emplace_back(r);
    }
  auto* holder = placerHolder.get();
  // Taken once: the gradient is this many pixels wide, so steps added to the holder later get no
  // pixel.
  placerCount = holder ? static_cast<int>(holder->allCollectiblePlacer.size()) : 0;
  if (holder) {
    holder->onPlaced.Add(this, &BridgeFiller::OnPlaced);
    subscribed_ = true;
  }
  if (auto* s = startPos.get()) block.SetFloat("_FillMin", s->position().z);
  if (auto* e = endPos.get()) block.SetFloat("_FillMax", e->position().z);
  BuildGradient();
  ApplyBlock();
}

void BridgeFiller::OnDestroy() {
  if (subscribed_)
    if (auto* holder = placerHolder.get()) holder->onPlaced.Remove(this, &BridgeFiller::OnPlaced);
  gradientTexture.reset();
}

void BridgeFiller::BuildGradient() {
  // A texture needs at least one pixel; a holder without steps shows nothing.
  if (placerCount <= 0) return;
  if (!gradientTexture) {
    gradientTexture = engine::Texture2D::Create("BridgeGradient", placerCount, 1);
    gradientTexture->wrapMode = engine::TextureWrapMode::Clamp;
    // Point filtering keeps each step's pixel a separate band instead of blending it with its
    // neighbours.
    gradientTexture->filterMode = engine::FilterMode::Point;
  }
  colorList.clear();
  if (auto* holder = placerHolder.get())
    for (auto& p : holder->allCollectiblePlacer) colorList.push_back(p ? p->Color() : engine::Color::white());
  // The holder is read again on each rebuild, so its list may no longer match the texture's width;
  // both limits are checked.
  for (int i = 0; i < placerCount && i < static_cast<int>(colorList.size()); ++i)
    gradientTexture->SetPixel(i, 0, colorList[static_cast<size_t>(i)]);
  gradientTexture->Apply();
  block.SetTexture("_GradientTexture", gradientTexture);
}

void BridgeFiller::OnPlaced(int total, int placed, engine::Color colour) {
  BuildGradient();
  for (auto& g : gateRenderers)
    if (auto* r = g.get()) engine::Tween::ColorTo(r->material(), engine::Material::kBaseColor, colour, 0.3f);
  // 3 of 12 steps placed gives 0.25; a total of 0 gives 0 instead of a division by zero.
  fillRate = total > 0 ? static_cast<float>(placed) / static_cast<float>(total) : 0.f;
  block.SetFloat("_FillAmount", fillRate);
  block.SetColor("_FillColor", colour);
  ApplyBlock();
}

void BridgeFiller::ApplyBlock() {
  for (auto& p : pipeRenderers_)
    if (auto* r = p.get()) r->SetPropertyBlock(block);
}
