#include "app/ScreenTaps.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/results/ReviveCanvas.h"

namespace app {
namespace {

// A level scene settles (arena placement, graph load) before it can start.
constexpr float kStartDelaySeconds = 1.f;

bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }

bool TouchBegan() {
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return false;
}

}  // namespace

void ScreenTaps::AfterFrame() {
  ::UIManager* ui = ::UIManager::instance.get();
  const int scene = engine::SceneManager::ActiveIndex();
  if (!ui || scene <= 0 || engine::SceneManager::LoadPending()) return;
  if (scene != levelIndex_ || levelShownAt_ < 0.f) {
    levelIndex_ = scene;
    levelShownAt_ = engine::Time::unscaledTime();
  }
  if (!TouchBegan()) return;
  auto* game = Kvh::Core::GameManager::Instance.get();
  if (Shown(ui->startCanvas) && game && game->gameState == GameStateMods::Menu) {
    if (engine::Time::unscaledTime() - levelShownAt_ < kStartDelaySeconds) return;
    ui->StartToGameCanvas();
    Kvh::Core::GameManager::StartGame();
  } else if (Shown(ui->reviveCanvas)) {
    ReviveCanvas::OnReviveChoice(false);
  } else if (Shown(ui->endCanvas)) {
    // The next level is a new scene, even when it is the same theme again.
    levelShownAt_ = -1.f;
    Kvh::Core::GameManager::LoadNextScene();
  }
}

}  // namespace app
