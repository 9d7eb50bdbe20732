/*
 * Passes a MainCollectible that enters the trigger on to castleActivator, which decides what
 * happens to it; other colliders and an unset activator are ignored.
 */
#include "game/results/castle/CastleCollectibleDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/results/castle/EndStageCastleActivator.h"

void CastleCollectibleDisabler::OnTriggerEnter(engine::Collider& other) {
  auto* block = other.gameObject()->GetComponent<Kvh::Entity::Collectibles::MainCollectible>();
  if (block && castleActivator) castleActivator->DisableCollectible(block);
}
