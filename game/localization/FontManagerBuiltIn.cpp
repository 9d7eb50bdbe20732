#include "game/localization/FontManagerBuiltIn.h"

#include "engine/core/GameObject.h"

void FontManagerBuiltIn::Start() {
  engine::DontDestroyOnLoad(gameObject());
  StartRoutine(Initialise());
}

engine::Routine FontManagerBuiltIn::Initialise() {
  // Nothing to wait for until the localization layer is in: ready at once.
  IsInitialized = true;
  co_return;
}
