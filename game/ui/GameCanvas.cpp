#include "game/ui/GameCanvas.h"

void GameCanvas::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void GameCanvas::OpenKeyPanel() {
  if (keyPanel) keyPanel->SetActive(true);
}

// Each close runs its own wait: a reopen in between does not keep it open.
void GameCanvas::CloseKeyPanel() { StartRoutine(CloseLater()); }

engine::Routine GameCanvas::CloseLater() {
  co_await engine::Wait(kKeyPanelCloseSeconds);
  if (keyPanel) keyPanel->SetActive(false);
}
