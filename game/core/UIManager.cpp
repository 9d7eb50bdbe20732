/*
 * Switches the game's screens by turning canvas objects on and off. Most transitions hide one
 * canvas and show the next through Switch, adding sound, vibration, analytics events or the promo
 * widget where needed. When GameManager raises Playable, DestroyCanvases marks the race as started
 * and destroys the menu canvases a frame later; from then on gameStart changes how the no-ads
 * screen and the promo widget behave. Saved test groups, read through SaveSystem, choose between
 * layouts along the way.
 */
#include "game/core/UIManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/localization/NoAdsImageAddressableLoader.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/ChestClaimCanvas.h"
#include "game/results/EndCanvas.h"
#include "game/results/ReviveCanvas.h"
#include "game/ui/DevAccess.h"
#include "game/ui/DevCanvas.h"
#include "platform/Platform.h"

using Kvh::Save::SaveSystem;

// ---- creation and subscriptions ----

void UIManager::Awake() {
  // A duplicate stops here, before it can subscribe to Playable or start the sprite loaders.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  if (endCanvas) {
    // The true argument extends the search to inactive children, so Init runs even while the end
    // canvas is hidden.
    if (auto* end = endCanvas->GetComponentInChildren<EndCanvas>(true)) end->Init();
  }
  TogglePromoObject(true);
  if (noAdsCanvas) {
    // Run here: the loaders may sit on inactive objects.
    for (auto* loader : noAdsCanvas->GetComponentsInChildren<NoAdsImageAddressableLoader>(true))
      StartRoutine(loader->LoadSprite());
  }
  Kvh::Core::GameManager::Playable.Add(this, &UIManager::DestroyCanvases);
  platform::Haptics().SetHapticsActive(Kvh::Save::SavedRange::Flag("VibrationOn", true));
}

// Mirrors the subscription in Awake, which lasts for the object's lifetime; the pair in OnEnable
// and OnDisable lasts only while it is enabled.
void UIManager::OnDestroy() {
  Kvh::Core::GameManager::Playable.Remove(this, &UIManager::DestroyCanvases);
}

void UIManager::OnEnable() {
  Kvh::Entity::Destroyers::PlayerCharacterDestroyer::OnPlayerEliminated.Add(this, &UIManager::OpenStandings);
  ReviveCanvas::OpenStandings.Add(this, &UIManager::OpenStandings);
}

void UIManager::OnDisable() {
  Kvh::Entity::Destroyers::PlayerCharacterDestroyer::OnPlayerEliminated.Remove(this, &UIManager::OpenStandings);
  ReviveCanvas::OpenStandings.Remove(this, &UIManager::OpenStandings);
}

// ---- helpers ----

void UIManager::SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  // Null references are skipped, so transitions work in scenes that leave some canvases
  // unassigned.
  if (obj) obj->SetActive(on);
}

bool UIManager::IsActive(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

void UIManager::Switch(const engine::Ref<engine::GameObject>& off, const engine::Ref<engine::GameObject>& on) {
  SetActive(off, false);
  SetActive(on, true);
}

void UIManager::ButtonSound() {
  if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayButtonPressSound();
}

void UIManager::UiVibration() { Kvh::Utility::KvhVib::Vibrate(VibType::UI); }

// ---- transitions ----

void UIManager::StartToGameCanvas() {
  SetActive(startCanvas, false);
  if (SaveSystem::NewUiAB() == 2) SetActive(bottomPanel, false);
  SetActive(gameCanvas, true);
  TogglePromoObject(false);
  // A snapshot taken at the start; GameToReviveCanvas reads the saved value afresh.
  isSnow = SaveSystem::SnowRace() == 1;
}

void UIManager::GameToEndCanvas() {
  // A second level-end call finds the game canvas off and does nothing.
  if (!IsActive(gameCanvas)) return;
  Switch(gameCanvas, endCanvas);
  // Passes 1 only when a chest is ready and not yet claimed, otherwise -1.
  if (auto* chest = engine::FindObjectOfType<ChestClaimCanvas>(true))
    chest->SetCanvas(ChestClaimCanvas::readyForClaim && !ChestClaimCanvas::claimed ? 1 : -1, "end");
}

void UIManager::GameToReviveCanvas() {
  Switch(gameCanvas, reviveCanvas);
  if (SaveSystem::SnowRace() == 1) SnowRevive();
}

void UIManager::ReviveToEndCanvas() {
  // A repeated call finds the revive canvas off and neither reopens the end canvas nor plays the
  // click again.
  if (!IsActive(reviveCanvas)) return;
  Switch(reviveCanvas, endCanvas);
  ButtonSound();
}

void UIManager::ReviveToGameCanvas() { Switch(reviveCanvas, gameCanvas); }
void UIManager::EndToSkinUnlockCanvas() { Switch(endCanvas, skinProgressCanvas); }

void UIManager::EndToBonusCanvas() {
  Switch(endCanvas, preBonusCanvas);
  AllDesignEvent::ShowScreenEvent("StartBonus", 1);
  AllDesignEvent::ShowScreenEvent("Bonus1V1", 1);
}

void UIManager::EndToChestCanvas() { Switch(endCanvas, chestCanvas); }
void UIManager::EndCanvasToEventCanvas() { Switch(endCanvas, eventCanvas); }
void UIManager::SkinUnlockCanvasToEventCanvas() { Switch(skinProgressCanvas, eventCanvas); }

void UIManager::BonusToSkinCanvas() {
  Switch(preBonusCanvas, skinProgressCanvas);
  ButtonSound();
}

void UIManager::ChestToLoadingCanvas() { Switch(chestCanvas, loadingCanvas); }
void UIManager::SkinToLoadingCanvas() { Switch(skinProgressCanvas, loadingCanvas); }
void UIManager::EndToLoadingCanvas() { Switch(endCanvas, loadingCanvas); }

void UIManager::StartToShopCanvas() {
  Switch(startCanvas, shopCanvas);
  ButtonSound();
  UiVibration();
  TogglePromoObject(false);
  AllDesignEvent::ShowScreenEvent("SkinShop", 1);
  AllDesignEvent::ShowScreenEvent("BlockShop", 1);
  AllDesignEvent::ShowScreenEvent("ColorsShop", 1);
}

void UIManager::ShopToStartCanvas() {
  Switch(shopCanvas, startCanvas);
  UiVibration();
  TogglePromoObject(true);
  ButtonSound();
  // Called last, so whatever it runs finds the start canvas already switched on.
  ShopTostart();
}

void UIManager::StartToNoAdsCanvas() {
  Switch(startCanvas, noAdsCanvas);
  UiVibration();
  TogglePromoObject(false);
}

void UIManager::NoAdsToStartCanvas() {
  Switch(noAdsCanvas, startCanvas);
  TogglePromoObject(true);
}

// ---- toggles ----

void UIManager::SettingsCanvasToggle(bool open) {
  if (open) {
    // A close still waiting for its animation must not hide the reopened screen.
    StopRoutine(settingsClose_);
    OnSettingsActivate(true);
    UiVibration();
    ButtonSound();
    SetActive(settingsCanvas, true);
    TogglePromoObject(false);
    return;
  }
  UiVibration();
  ButtonSound();
  // Closing twice restarts the wait instead of leaving two routines that would both hide the
  // screen.
  StopRoutine(settingsClose_);
  settingsClose_ = StartRoutine(CloseSettings());
}

// In group 2 the closing animation gets its time before the canvas is hidden; other groups hide it
// at once. OnSettingsActivate(false) follows the hiding, so during the animation the settings
// still count as open.
engine::Routine UIManager::CloseSettings() {
  if (SaveSystem::NewUiAB() == 2) {
    if (settingsAnimator) settingsAnimator->SetTrigger("Close");
    // Real time: the game may be paused (time scale 0) while settings are open.
    co_await engine::WaitRealtime(kSettingsCloseSeconds);
  }
  SetActive(settingsCanvas, false);
  OnSettingsActivate(false);
  TogglePromoObject(true);
}

void UIManager::NoAdsToggle(bool open) {
  UiVibration();
  if (open) {
    ButtonSound();
    SetActive(noAdsCanvas, true);
    TogglePromoObject(false);
    SetActive(tapToStartText, false);
    return;
  }
  SetActive(noAdsCanvas, false);
  const int ticketAb = SaveSystem::TicketAb();
  if (gameStart && ticketAb > 3 && ticketInGameText) ticketInGameText->gameObject()->SetActive(true);
  // Before the race the tap text returns for every group. During it, group 5 gets only the ticket
  // text, group 3 only the tap text, and group 4 both.
  if (ticketAb < 5 || !gameStart) SetActive(tapToStartText, true);
  ButtonSound();
}

void UIManager::WeeklyGiftToggle(bool open) {
  TogglePromoObject(!open);
  SetActive(weeklyPanel, open);
}

// Applies the rules that outrank the caller's wish: the zh-CN locale hides the widget in every
// case, and a player with no-ads never gets it shown.
void UIManager::TogglePromoObject(bool show) {
  if (!promoObject) return;
  const engine::Locale* locale = engine::Localization::SelectedLocale();
  if (locale && locale->code == "zh-CN") {
    promoObject->SetActive(false);
    return;
  }
  // Before the race all groups pass; during it only groups up to 3 do.
  if (!gameStart || SaveSystem::TicketAb() <= 3) promoObject->SetActive(show && !platform::Publisher().IsNoAds());
  // In the race with tickets the widget is left as it is.
}

// ---- other operations ----

void UIManager::UpdateCashText() {
  if (mainCashText) mainCashText->SetText(std::to_string(MoneyManager::GetCash()));
}

void UIManager::NoAdsTicketUnsub() {
  if (SaveSystem::TicketAb() >= 4) TicketUnsub();
}

// Only records the request in a flag; no canvas changes here.
void UIManager::OpenStandings() { openStandings = true; }

void UIManager::DestroyCanvases() {
  // Set before the routine starts, so the promo and no-ads logic already follows the race rules
  // during the frame in which the menu canvases still exist.
  gameStart = true;
  StartRoutine(DestroyMenuCanvases());
  // A saved flag alone opens nothing: the build or the run's settings must allow it.
  isDebug = DevAccess::ScreenAllowed(SaveSystem::IsDebug());
}

engine::Routine UIManager::DestroyMenuCanvases() {
  // Waiting a frame keeps the menu canvases alive while the other Playable handlers and the code
  // that raised the event finish.
  co_await engine::NextFrame();
  auto destroy = [](engine::Ref<engine::GameObject>& obj) {
    if (obj) engine::Destroy(obj.get());
  };
  destroy(startCanvas);
  destroy(promoObject);
  if (SaveSystem::NewUiAB() == 2) destroy(bottomPanel);
  destroy(settingsCanvas);
  destroy(shopCanvas);
  // With tickets the no-ads screen stays for in-race ticket purchases.
  if (SaveSystem::TicketAb() <= 3) destroy(noAdsCanvas);
}

void UIManager::Update() {
  if (!isDebug) return;
  // The count is tested first because touch index 2 exists only with three fingers down. Requiring
  // the Began phase makes a held third finger toggle once, not every frame.
  bool thirdTouch = engine::Input::touchCount() >= 3 && engine::Input::GetTouch(2).phase == engine::TouchPhase::Began;
  if (thirdTouch || engine::Input::GetKeyDown(engine::KeyCode::U)) ToggleDevCanvas();
}

// Toggles the parent of the DevCanvas rather than the canvas itself. The search includes inactive
// children, without which a hidden screen could not be found and reopened.
void UIManager::ToggleDevCanvas() {
  if (!gameCanvas) return;
  auto* dev = gameCanvas->GetComponentInChildren<DevCanvas>(true);
  if (!dev || !dev->transform()->parent()) return;
  engine::GameObject* holder = dev->transform()->parent()->gameObject();
  holder->SetActive(!holder->activeSelf());
}
