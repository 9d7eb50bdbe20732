/*
 * A click gives vibration and sound, selects the button's locale, saves its name, closes the
 * settings and reports the choice to analytics. HandleSelectionObj shows the mark by comparing the
 * saved name with the button's own.
 */
#include "game/localization/LanguageSelectorButton.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/localization/Localization.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/localization/Localizer.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/analytics/GAEventHandler.h"

const engine::Locale* LanguageSelectorButton::FindLocaleByName(std::string_view name) {
  return Kvh::Translation::Localizer::FindLocaleByName(name);
}

void LanguageSelectorButton::SelectLocaleButtonClick() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayButtonPressSound();
  // A name that matches no locale leaves the selected one in place.
  if (const engine::Locale* l = FindLocaleByName(localeName)) engine::Localization::SetSelectedLocale(engine::Locale(*l));
  GAEventHandler::LanguageSelectEvent(localeName, false);
  // HandleSelectionObj compares this key with localeName, so the full name is stored here, not the
  // locale code.
  engine::PlayerPrefs::SetString(Kvh::Translation::Localizer::kLanguageKey, localeName);
  if (auto* ui = ::UIManager::instance.get()) ui->SettingsCanvasToggle(false);
  AllDesignEvent::ChangeLanguage(localeName);
}

void LanguageSelectorButton::HandleSelectionObj() {
  if (!selectionObj) return;
  selectionObj->SetActive(localeName == engine::PlayerPrefs::GetCheckedString(Kvh::Translation::Localizer::kLanguageKey));
}
