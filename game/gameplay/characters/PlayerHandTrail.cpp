/*
 * Switches a trail renderer on and off; Play and Stop do nothing while the behaviour is inactive
 * or has no trail.
 */
#include "game/gameplay/characters/PlayerHandTrail.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"

namespace Kvh::Entity::Effects {

void PlayerHandTrail::Awake() {
  // A trail assigned beforehand wins over one on this object.
  if (!trail) trail = gameObject()->GetComponent<engine::TrailRenderer>();
  // Off until a boost plays it.
  if (auto* t = trail.get()) t->SetEnabled(false);
}

void PlayerHandTrail::Play() {
  if (!isActiveAndEnabled()) return;
  if (auto* t = trail.get()) t->SetEnabled(true);
}

void PlayerHandTrail::Stop() {
  if (!isActiveAndEnabled()) return;
  if (auto* t = trail.get()) t->SetEnabled(false);
}

}  // namespace Kvh::Entity::Effects
