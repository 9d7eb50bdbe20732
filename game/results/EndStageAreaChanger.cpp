/*
 * Applies the first colour it receives to one material slot and the edge glow, then plays the
 * animations.
 */
#include "game/results/EndStageAreaChanger.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Kvh::Entity::Environment::LevelEnds {

void EndStageAreaChanger::Awake() { _renderer = GetComponent<engine::Renderer>(); }

void EndStageAreaChanger::ChangeColor(engine::Color c) {
  if (changed) return;
  // Set before the work, so the first call counts even when there is no renderer or the slot is
  // out of range.
  changed = true;
  float h = 0, s = 0, v = 0;
  engine::Color::RGBToHSV(c, h, s, v);
  // Dark red (0.5, 0, 0) has hue 0 and becomes (1, 0.25, 0.25).
  const engine::Color tint = engine::Color::HSVToRGB(h, 0.75f, 1.f, true);
  if (auto* r = _renderer.get()) {
    auto materials = r->materials();
    if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size())) {
      materials[materialIndex]->SetColor(tint);
      r->SetMaterials(materials);
    }
  }
  if (auto* glow = edgeGlow.get()) {
    glow->main.startColor = c;
    glow->Play();
  }
  for (auto& a : anims)
    if (a) a->Play();
}

}  // namespace Kvh::Entity::Environment::LevelEnds
