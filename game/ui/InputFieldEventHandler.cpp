/*
 * Finds the first name tag marked isPlayer at start and passes typed names to it; without one, a
 * rename does nothing.
 */
#include "game/ui/InputFieldEventHandler.h"

#include "engine/core/GameObject.h"
#include "game/ui/PlayerCanvasHandler.h"

void InputFieldEventHandler::Start() {
  for (auto* tag : engine::FindObjectsOfType<PlayerCanvasHandler>())
    if (tag->isPlayer) {
      playerCanvasHandler = tag;
      break;
    }
}

void InputFieldEventHandler::ChangeNick(const std::string& text) {
  if (playerCanvasHandler) playerCanvasHandler->SetPlayerName(text);
}
