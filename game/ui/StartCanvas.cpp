/*
 * Fills the start screen with the balance and the player's name and picks the elements to show.
 * Awake and OnEnable write the balance, and later money changes reach it through the MoneyManager
 * event until OnDestroy. Start runs the one-time work: name, chest, keys, fonts and the layout by
 * scene, language and interface group.
 */
#include "game/ui/StartCanvas.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLoader.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/TextLanguages.h"
#include "game/localization/TextLists.h"
#include "game/monetization/framework/ABController.h"
#include "game/results/ChestClaimCanvas.h"
#include "game/results/KeyPanel.h"
#include "game/ui/PlayerCanvasHandler.h"
#include "engine/core/PlayerPrefs.h"
#include "platform/Platform.h"

namespace {

// With no locale selected the answer is true, so the Chinese layout also serves as the fallback.
bool ChineseSelected() {
  const auto* locale = engine::Localization::SelectedLocale();
  return !locale || locale->name == "Chinese (Simplified) (zh-hans)" || locale->name == "Chinese (Simplified) (zh-CN)";
}

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

void StartCanvas::Awake() {
  if (!instance) instance = this;
  UpdateCashText(static_cast<float>(MoneyManager::GetCash()));
  MoneyManager::OnMoneyChange.Add(this, &StartCanvas::SetCashAfterPurchase);
}

void StartCanvas::OnDestroy() {
  MoneyManager::OnMoneyChange.Remove(this, &StartCanvas::SetCashAfterPurchase);
}

void StartCanvas::OnEnable() {
  UpdateCashText(static_cast<float>(MoneyManager::GetCash()));
  if (keyPanel) keyPanel->UnlockKeys();
}

void StartCanvas::Start() {
  ExportText();
  if (ChestClaimCanvas::readyForClaim && !ChestClaimCanvas::claimed)
    if (auto* chest = engine::FindObjectOfType<ChestClaimCanvas>(true)) chest->SetCanvas(1, "start");
  if (keyPanel) keyPanel->UnlockKeys();
  FontHandler();
  // Settings takes over the place of the no-ads button, which is then hidden; without both buttons
  // nothing moves.
  if (platform::Publisher().Settings().iosChinaBuildEnabled && settingsButton && noAdsButton) {
    settingsButton->transform()->SetPosition(noAdsButton->transform()->position());
    noAdsButton->SetActive(false);
  }
  const int newUi = Kvh::Save::SaveSystem::NewUiAB();
  // The bonus scene skips SetStartType and SetSagaVisibility, so the connection checker stays as
  // the scene has it and the saga map is hidden only while the new interface is active.
  if (Kvh::SceneManagement::LevelLoader::GetCurrentScene().name() == "BonusScene") {
    if (auto* s = Kvh::Core::SoundManager::instance.get()) s->dropSoundPlayed = false;
    Show(startTypeDefault, true);
    if (ABController::NewUIActive) Show(sagaMap, false);
  } else if (!ChineseSelected()) {
    SetSagaVisibility(newUi);
    if (newUi == 3 && levelText) levelText->gameObject()->SetActive(true);
    SetStartType();
  } else {
    SetStartType();
    SetSagaVisibility(newUi);
    // Group 2 gets the level text only in this Chinese branch, group 3 in both. The text is only
    // ever switched on here, so in other groups it keeps the state set in the scene.
    if ((newUi == 2 || newUi == 3) && levelText) levelText->gameObject()->SetActive(true);
  }
}

void StartCanvas::SetSagaVisibility(int newUi) { Show(sagaMap, newUi == 1 || newUi == 4); }

void StartCanvas::SetStartType() {
  // Players without ads need no connection check.
  Show(internetConnectionChecker, !platform::Publisher().IsNoAds());
  Show(startTypeDefault, true);
}

void StartCanvas::FontHandler() {
  auto font = FontManagerBuiltIn::GetFont(0);
  if (!font) return;
  if (inputText && inputText->textComponent) inputText->textComponent->font = font;
  if (enterNameText) enterNameText->font = font;
}

// Falls back to the English word when the table cannot be loaded or the selected language has no
// entry; otherwise the first entry of its list is used.
std::string StartCanvas::SetPlayerDefault() {
  using namespace Kvh::Translation;
  const auto table = TextLists::Load(PlayerCanvasHandler::kPlayerWordPath);
  if (!table) return "Player";
  const auto& word = table->List(TextLanguages::Selected());
  return word.empty() ? "Player" : word.front();
}

void StartCanvas::ExportText() {
  std::string name = engine::PlayerPrefs::GetString(PlayerCanvasHandler::kPlayerNameKey, "");
  // The default word is shown, not stored.
  if (name.empty()) name = SetPlayerDefault();
  // Listeners still need the name when there is no input field, so the event is raised directly.
  if (!inputText) {
    OnUsernameChange(name);
    return;
  }
  // The name is the player's own text: shown as typed, never as markup.
  if (inputText->textComponent) inputText->textComponent->richText = false;
  inputText->SetTextWithoutNotify(name);
  // The field was set without notifying, so this is the one deliberate raise, and it carries the
  // text as the field holds it.
  OnUsernameChange(inputText->text());
}

void StartCanvas::UpdateCashText(float value) {
  if (!cashText) return;
  char buf[32];
  // Up to nine significant digits and no trailing zeros: 1500 prints as "1500" and 12.5 as "12.5".
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
  cashText->SetText(buf);
}

void StartCanvas::SetCashAfterPurchase() {
  if (cashText) cashText->SetText(std::to_string(MoneyManager::GetCash()));
}
