#include "app/ScreenTaps.h"

#include "app/OfferTaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "engine/ui/Button.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/ReviveCanvas.h"
#include "game/ui/UISkinProgress.h"
#include "game/ui/UIStart.h"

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
  // The limited offer's pop-up lies over the start screen: a tap closes it.
  if (OfferTaps::CloseIfOpen()) return;
  auto* game = Kvh::Core::GameManager::Instance.get();
  if (Shown(ui->startCanvas) && game && game->gameState == GameStateMods::Menu) {
    if (engine::Time::unscaledTime() - levelShownAt_ < kStartDelaySeconds) return;
    // The start screen's start tap, with its boosts and interstitial.
    if (auto* screen = engine::FindObjectOfType<UIStart>()) {
      screen->ActivateCounter();
    } else {
      ui->StartToGameCanvas();
      Kvh::Core::GameManager::StartGame();
    }
  } else if (Shown(ui->skinProgressCanvas)) {
    // A full character on offer: the tap declines it.
    auto* skin = engine::FindObjectOfType<UISkinProgress>();
    if (skin && skin->Offering() && skin->noThanks) {
      levelShownAt_ = -1.f;
      skin->noThanks->Click();
    }
  } else if (Shown(ui->reviveCanvas)) {
    // The decline control, once it shows.
    auto* revive = ui->reviveCanvas->GetComponent<ReviveCanvas>();
    if (revive && revive->noThanksButton && revive->noThanksButton->activeInHierarchy()) revive->NoThanksButton();
  } else if (Shown(ui->preBonusCanvas) || Shown(ui->chestCanvas)) {
    // The offer or the chest room's next step, as the settings choose.
    levelShownAt_ = -1.f;
    rewardTaps_.AfterFrame();
  } else if (Shown(ui->endCanvas)) {
    // The result panel's no-thanks, once it shows; the panel pays and leads
    // on to the next screen by itself.
    EndingObjectHandler* panel = EndingObjectHandler::Waiting();
    if (!panel || !panel->noThanksButton || !panel->noThanksButton->gameObject()->activeInHierarchy()) return;
    // The next level is a new scene, even when it is the same theme again.
    levelShownAt_ = -1.f;
    panel->noThanksButton->Click();
  }
}

}  // namespace app
