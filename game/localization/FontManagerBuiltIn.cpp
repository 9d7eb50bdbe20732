#include "game/localization/FontManagerBuiltIn.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

void FontManagerBuiltIn::Start() {
  // A new engine start is a new run: the flag starts false again.
  engine::Application::OnShutdown("game.FontManagerBuiltIn", [] { IsInitialized = false; });
  engine::DontDestroyOnLoad(gameObject());
  StartRoutine(Initialise());
}

engine::Routine FontManagerBuiltIn::Initialise() {
  co_await engine::WaitFor(engine::Localization::InitializationOperation());
  IsInitialized = true;
}
