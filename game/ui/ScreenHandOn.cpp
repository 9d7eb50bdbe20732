#include "game/ui/ScreenHandOn.h"

#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

void ScreenHandOn::OnEnable() { StartRoutine(HandOn()); }

engine::Routine ScreenHandOn::HandOn() {
  co_await engine::NextFrame();
  ++handedOn;
  auto* ui = ::UIManager::instance.get();
  if (kind == Kind::PreBonus && ui) {
    ui->BonusToSkinCanvas();
    co_return;
  }
  // The load is asked for first: hiding this screen stops its routine.
  Kvh::Core::GameManager::LoadNextScene();
  if (!ui) co_return;
  if (kind == Kind::Chest)
    ui->ChestToLoadingCanvas();
  else if (kind == Kind::SkinProgress)
    ui->SkinToLoadingCanvas();
}
