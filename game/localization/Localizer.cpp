/*
 * Keeps the selected locale, the saved preference and the formatting culture in step. Start
 * subscribes to locale changes and starts Run, which waits for the localization system and lets
 * InitSave settle the saved name before SetLanguage selects by it. Changes of locale come back
 * through OnLocaleChanged.
 */
#include "game/localization/Localizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/localization/Localization.h"

namespace Kvh::Translation {
namespace {
// Display state only: numbers and dates shown to the player; data keeps
// the invariant form.
void SetCulture(const engine::Locale& locale) { engine::Localization::SetFormattingCulture(locale.code); }
}  // namespace

const engine::Locale* Localizer::FindLocaleByName(std::string_view name) {
  if (const engine::Locale* l = engine::Localization::FindLocaleByName(name)) return l;
  if (const engine::Locale* l = engine::Localization::FindLocaleByName(kEnglish)) return l;
  // The last resort points into the list of available locales; callers in this class copy the
  // locale before they select it.
  const auto& all = engine::Localization::AvailableLocales();
  return all.empty() ? nullptr : &all.front();
}

void Localizer::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void Localizer::Start() {
  // Subscribing before Run starts means that a change made during its wait is not missed.
  engine::Localization::SelectedLocaleChanged().Add(this, &Localizer::OnLocaleChanged);
  subscribed_ = true;
  StartRoutine(Run());
}

void Localizer::OnDestroy() {
  // An object destroyed before Start has no handler to remove, which the flag records.
  if (subscribed_) engine::Localization::SelectedLocaleChanged().Remove(this, &Localizer::OnLocaleChanged);
}

engine::Routine Localizer::Run() {
  co_await engine::WaitFor(engine::Localization::InitializationOperation());
  InitSave();
  StartRoutine(SetLanguage());
}

void Localizer::InitSave() {
  const std::string saved = engine::PlayerPrefs::GetCheckedString(kLanguageKey);
  // With nothing saved, the startup locale's name is stored and the selection is left to
  // SetLanguage.
  if (saved.empty()) {
    const engine::Locale* startup = engine::Localization::SelectedLocale();
    engine::PlayerPrefs::SetString(kLanguageKey, startup ? startup->name : kEnglish);
    return;
  }
  const engine::Locale* locale = engine::Localization::FindLocaleByName(saved);
  // A saved name that no locale bears is overwritten with English, so SetLanguage does not read
  // the unknown name again.
  if (!locale) {
    locale = engine::Localization::FindLocaleByName(kEnglish);
    engine::PlayerPrefs::SetString(kLanguageKey, locale ? locale->name : kEnglish);
  }
  // Still null only when English is absent too; the class's own lookup then falls through to the
  // first available locale.
  if (!locale) locale = FindLocaleByName(saved);
  if (!locale) return;  // no locales at all: nothing to select
  const engine::Locale chosen = *locale;
  engine::Localization::SetSelectedLocale(chosen);
  SetCulture(chosen);
}

engine::Routine Localizer::SetLanguage() {
  co_await engine::WaitFor(engine::Localization::InitializationOperation());
  // Reads the name back from the preference, so InitSave has to run first.
  if (const engine::Locale* l = FindLocaleByName(engine::PlayerPrefs::GetCheckedString(kLanguageKey)))
    engine::Localization::SetSelectedLocale(engine::Locale(*l));
}

void Localizer::OnLocaleChanged(const engine::Locale& locale) {
  engine::PlayerPrefs::SetString(kLanguageKey, locale.name);
  SetCulture(locale);
}

}  // namespace Kvh::Translation
