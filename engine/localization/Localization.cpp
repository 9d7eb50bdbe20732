/*
 * Keeps the game's locales, the selected one and the lookup of text in a single process-wide state
 * that is built on first use. Set-up reads the locale list, picks a start-up locale and posts the
 * completion of the init operation to the application. A text lookup goes through GetTable to
 * StringTable::Find, trying the selected locale, then English, then giving back the entry key. A
 * change of selection after set-up is announced through the changed event, which hands its
 * listeners a copy of the locale.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
constexpr const char* kHook = "engine.localization";
constexpr const char* kLocaleList = "Localization/Locales";

struct LocaleList : DataAsset {
  std::vector<Locale> locales;
  void FromJson(const JsonReader& r) override {
    for (const auto& item : r.Array("locales"))
      locales.push_back({item.Get<std::string>("code"), item.Get<std::string>("name")});
  }
};

// Whatever Reset has to drop belongs in here, because Reset replaces the whole object instead of
// clearing fields one at a time.
struct State {
  bool initialized = false;
  std::vector<Locale> locales;
  std::string selected;  // code; empty when none
  Event<const Locale&> changed;
  std::shared_ptr<AsyncOperation> init;
  std::string culture;
  std::set<std::tuple<std::string, std::string, std::string>> reported;  // missing entries logged once
  std::set<std::string> missingTables;
};

State& S() {
  static State s;
  return s;
}

// Without a '-' find gives npos and substr keeps the whole code, so "en" stays "en" while "zh-CN"
// becomes "zh".
std::string LanguagePart(std::string_view code) { return std::string(code.substr(0, code.find('-'))); }

// The start-up selector: the system language, its language part, English, the first.
std::string StartupCode(const std::vector<Locale>& locales) {
  if (locales.empty()) return {};
  const std::string system = Settings::GetString("system.language", "en");
  // Separate passes let an exact match late in the list beat a language match early in it. With
  // "zh-TW" as the setting and "en", "zh-CN" on offer, this pass finds nothing and the next one
  // returns "zh-CN".
  for (const auto& l : locales)
    if (l.code == system) return l.code;
  for (const auto& l : locales)
    if (LanguagePart(l.code) == LanguagePart(system)) return l.code;
  for (const auto& l : locales)
    if (l.code == "en") return l.code;
  return locales.front().code;
}

void RaiseChanged() {
  const Locale* l = Localization::SelectedLocale();
  if (!l) return;
  const Locale copy = *l;  // handlers may add locales
  S().changed(copy);
}
}  // namespace

void Localization::EnsureInit() {
  auto& s = S();
  if (s.initialized) return;
  // Set before the list is read: AddLocale below calls EnsureInit again, which must return at once
  // instead of recursing.
  s.initialized = true;
  Application::OnShutdown(kHook, [] { Reset(); });
  try {
    if (auto list = Resources::Load<LocaleList>(kLocaleList))
      for (const auto& l : list->locales) AddLocale(l);
  } catch (const ContentError&) {
    // Logged by Resources; the game runs with the locales code adds.
  }
  // Written straight to the field, so the start-up choice raises no changed event. With no locales
  // it stays empty, and the next AddLocale selects its own.
  if (s.selected.empty()) s.selected = StartupCode(s.locales);
  s.init = std::make_shared<AsyncOperation>();
  // The posted call holds no ownership, so an operation already released by Reset and its other
  // holders is simply skipped.
  std::weak_ptr<AsyncOperation> weak = s.init;
  Application::Post([weak] {
    if (auto op = weak.lock()) op->Complete();
  });
}

const std::vector<Locale>& Localization::AvailableLocales() {
  EnsureInit();
  return S().locales;
}

void Localization::AddLocale(const Locale& locale) {
  EnsureInit();
  auto& s = S();
  if (locale.code.empty()) {
    Log::Warning("Localization: a locale needs a code");
    return;
  }
  auto it = std::find_if(s.locales.begin(), s.locales.end(), [&](const Locale& l) { return l.code == locale.code; });
  if (it != s.locales.end()) {
    // A rename keeps the locale's place in the list and the selection, and raises no event.
    it->name = locale.name;
    return;
  }
  s.locales.push_back(locale);
  // During start-up the selector chooses once the list is read.
  if (s.selected.empty() && s.init) {
    s.selected = locale.code;
    RaiseChanged();
  }
}

// The pointer leads into the locale vector, so it holds only until a locale is added or Reset
// runs; copy the locale to keep it longer.
const Locale* Localization::GetLocale(std::string_view code) {
  EnsureInit();
  for (const auto& l : S().locales)
    if (l.code == code) return &l;
  return nullptr;
}

const Locale* Localization::FindLocaleByName(std::string_view name) {
  EnsureInit();
  for (const auto& l : S().locales)
    if (l.name == name) return &l;
  return nullptr;
}

const Locale* Localization::SelectedLocale() {
  EnsureInit();
  return S().selected.empty() ? nullptr : GetLocale(S().selected);
}

bool Localization::SetSelectedLocale(std::string_view code) {
  EnsureInit();
  if (!GetLocale(code)) {
    Log::Warning("Localization: no locale '" + std::string(code) + "'");
    return false;
  }
  if (S().selected == code) return true;
  S().selected = std::string(code);
  RaiseChanged();
  return true;
}

Event<const Locale&>& Localization::SelectedLocaleChanged() {
  EnsureInit();
  return S().changed;
}

AsyncOperationPtr Localization::InitializationOperation() {
  EnsureInit();
  return S().init;
}

std::shared_ptr<StringTable> Localization::GetTable(const std::string& table) {
  EnsureInit();
  // A name that failed to load is remembered and not tried again until Reset.
  if (S().missingTables.count(table)) return nullptr;
  std::shared_ptr<StringTable> t;
  try {
    t = Resources::Load<StringTable>("Localization/" + table);
  } catch (const ContentError&) {
    // Logged by Resources with the file and field.
  }
  if (!t && S().missingTables.insert(table).second) Log::Warning("Localization: no string table '" + table + "'");
  return t;
}

std::string Localization::GetLocalizedString(const std::string& table, const std::string& entry) {
  EnsureInit();
  const std::string code = S().selected;
  if (auto t = GetTable(table)) {
    // An entry whose text is empty still counts as found, since only a null pointer moves on to
    // the fallback.
    if (const std::string* text = t->Find(code, entry)) return *text;
    if (const std::string* text = t->Find("en", entry)) return *text;
  }
  // The locale is part of the key, so the same gap is logged once more after switching to another
  // locale that lacks it.
  if (S().reported.insert({table, entry, code}).second)
    Log::Warning("Localization: no text for '" + entry + "' in table '" + table + "' (" + code + ")");
  return entry;
}

void Localization::SetFormattingCulture(std::string code) {
  EnsureInit();
  S().culture = std::move(code);
}

const std::string& Localization::FormattingCulture() {
  EnsureInit();
  return S().culture;
}

void Localization::Reset() { S() = State{}; }

}  // namespace engine
