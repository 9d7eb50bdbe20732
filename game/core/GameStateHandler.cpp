/*
 * With a game manager present, Awake leaves GameState as it stands.
 */
#include "game/core/GameStateHandler.h"

#include "game/core/GameManager.h"

void GameStateHandler::Awake() {
  if (!Kvh::Core::GameManager::InstanceExists()) GameState = ::GameState::Boss;
}
