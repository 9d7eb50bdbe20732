/*
 * Derives the static UI flags from the saved NewUiAB group; they are plain copies, so
 * UpdateProperties must follow each change of the group.
 */
#include "game/monetization/framework/ABController.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveSystem.h"

using Kvh::Save::SaveSystem;

void ABController::Awake() {
  Debug = _debug;
  ShowDebug = _showSagaMap;
  UpdateProperties();
  engine::DontDestroyOnLoad(gameObject());
}

void ABController::UpdateProperties() {
  const int g = SaveSystem::NewUiAB();
  NewUIActive = g >= 1 && g <= 4;
  ShowSagaMap = g == 3 || (Debug && ShowDebug);
}

void ABController::ToggleUIAB() {
  const int g = SaveSystem::NewUiAB();
  // Groups 0 and 5 go to 1, the rest to 0.
  SaveSystem::SetNewUiAB(g == 0 || g == 5 ? 1 : 0);
  UpdateProperties();
}
