/*
 * Waits in a routine until a PlayerMovement or a PlayerCastleMovement exists, then activates
 * ColorHolder once. There is no timeout: without a player the holder stays as it was.
 */
#include "game/results/castle/CastleMapColorHolderActirvator.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/results/castle/PlayerCastleMovement.h"

void CastleMapColorHolderActirvator::Start() { StartRoutine(WaitForPlayer()); }

engine::Routine CastleMapColorHolderActirvator::WaitForPlayer() {
  co_await engine::WaitUntil([] {
    return engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>() != nullptr ||
           engine::FindObjectOfType<PlayerCastleMovement>() != nullptr;
  });
  if (auto* holder = ColorHolder.get()) holder->SetActive(true);
}
