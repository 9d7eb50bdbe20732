/*
 * Switches the end-of-level panels and shows the coin balance. Init must run before other code can
 * use the shared instance and coin image; OpenCanvas then picks the bonus or the normal panel, and
 * only the normal path stores the result, binds the camera and requests an interstitial.
 */
#include "game/results/EndCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"

namespace {
void RequestInterstitial(const char* placement) {
  MorvestaFramework::Monetization::Ads::Interstitials::InterstitialData data;
  data.interstitialName = placement;
  MorvestaFramework::Monetization::Ads::Interstitials::InterstitialRequestEventChannel::InvokeEvent(data);
}

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void EndCanvas::Awake() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
}

void EndCanvas::OnEnable() { SetCashText(); }

void EndCanvas::Init() {
  // A later canvas removes itself and returns before publishing, so the first one's coin image
  // stays in use.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  CoinImage = coinImage;
}

void EndCanvas::OpenCanvas(bool bonus, bool won) {
  ++openCount;
  isBonus = bonus;
  // The bonus path leaves winOrLose at the value of the last ordinary level.
  if (bonus) {
    Show(bonusPanel, true);
    AllDesignEvent::ShowScreenEvent("PlayBonusAgain", 1);
    return;
  }
  // Stored first: the panel's look reads it when it is shown.
  winOrLose = won;
  Show(normalPanel, true);
  CanvasAssignCamera();
  RequestInterstitial("EndCanvas_Open");
  if (won) AllDesignEvent::ShowScreenEvent("EndLevelWinnings", 1);
}

void EndCanvas::SetCashText() {
  if (mainCashText) mainCashText->SetText(std::to_string(MoneyManager::GetCash()));
}

void EndCanvas::CanvasAssignCamera() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  if (!canvas) return;
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  // Looked up at each ordinary opening, so a main camera replaced since the last one is picked up.
  canvas->worldCamera = engine::Camera::main();
  canvas->planeDistance = kPlaneDistance;
}

void EndCanvas::ShowInterstitial() { RequestInterstitial("EndCanvas_Close"); }

void EndCanvas::ClosePanels() {
  Show(normalPanel, false);
  Show(bonusPanel, false);
}

// Sets both panels, unlike OpenCanvas, which shows one and leaves the other as it was.
void EndCanvas::SetPanel(bool bonus) {
  Show(bonusPanel, bonus);
  Show(normalPanel, !bonus);
}
