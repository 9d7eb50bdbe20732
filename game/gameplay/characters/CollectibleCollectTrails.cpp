/*
 * Switches a trail renderer on and off: Play enables it and schedules the stop, and Stop disables
 * and empties it.
 */
#include "game/gameplay/characters/CollectibleCollectTrails.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"

namespace Kvh::Entity::Effects {

void CollectibleCollectTrails::Awake() {
  if (!trail) trail = gameObject()->GetComponent<engine::TrailRenderer>();
  // Hidden until played.
  if (auto* t = trail.get()) t->SetEnabled(false);
}

void CollectibleCollectTrails::Play() {
  if (auto* t = trail.get()) t->SetEnabled(true);
  ScheduleStop();
}

void CollectibleCollectTrails::Stop() {
  if (auto* t = trail.get()) {
    t->SetEnabled(false);
    // Without this, points from the last flight could show again at the next Play.
    t->Clear();
  }
}

void CollectibleCollectTrails::ChangeColor(engine::Color color) {
  auto* t = trail.get();
  if (!t) return;
  t->colorGradient.SetKeys({{color, 0.6f}, {engine::Color::white(), 1.f}}, {{color.a, 0.6f}, {1.f, 1.f}});
}

}  // namespace Kvh::Entity::Effects
