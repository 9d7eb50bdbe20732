#include "game/localization/FontManagerBuiltIn.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

void FontManagerBuiltIn::Start() {
  engine::DontDestroyOnLoad(gameObject());
  StartRoutine(Initialise());
}

engine::Routine FontManagerBuiltIn::Initialise() {
  co_await engine::WaitFor(engine::Localization::InitializationOperation());
  IsInitialized = true;
}
