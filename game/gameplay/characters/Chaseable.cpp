/*
 * Turns a first trigger contact with the player into a repeated comparison of block counts. The
 * contact starts a delayed fetch that stores the player's stack and target, and Update compares
 * the stacks once they are there. Until then playerFounded bars further contacts from starting a
 * second fetch.
 */
#include "game/gameplay/characters/Chaseable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"

namespace Kvh::Interactions {

using Entity::Collectibles::Collectors::ICharacterCollectibleHandler;
using Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler;

void Chaseable::Awake() { _myCollectibleHandler = GetComponentInParent<ICharacterCollectibleHandler>(); }

void Chaseable::OnDisable() {
  // Deactivation stops a pending fetch; the next contact starts it again.
  if (!_playerCollectibleHandler) playerFounded = false;
}

void Chaseable::OnTriggerEnter(engine::Collider& other) {
  if (_playerCollectibleHandler || playerFounded) return;
  if (!other.GetComponentInParent<PlayerCharacterCollectibleHandler>()) return;
  playerFounded = true;
  StartRoutine(FetchPlayer(&other));
}

engine::Routine Chaseable::FetchPlayer(engine::Ref<engine::Collider> other) {
  co_await engine::Wait(TimeForCheck);
  // The player's object may be gone by now; then the next contact tries again.
  engine::Collider* collider = other.get();
  if (!collider) {
    playerFounded = false;
    co_return;
  }
  _playerCollectibleHandler = collider->GetComponentInParent<ICharacterCollectibleHandler>();
  player = collider->GetComponentInParent<Entity::AITargets::IAITarget>();
}

void Chaseable::Update() {
  deltaTime += engine::Time::deltaTime();
  auto* theirs = _playerCollectibleHandler.get();
  // Time also builds up while no player is known, so the first comparison comes in the first
  // Update after the fetch rather than a full interval later.
  if (deltaTime < TimeForCheck || !theirs) return;
  deltaTime = 0.f;
  auto* mine = _myCollectibleHandler.get();
  const int playerCount = theirs->ballCount();
  // Equal stacks raise nothing: 4 against the AI's 5 reports 4, while 5 against 5 stays silent.
  if (mine && playerCount < mine->ballCount()) OnChaseableFound(player.get(), playerCount);
}

}  // namespace Kvh::Interactions
