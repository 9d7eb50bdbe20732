#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"

namespace engine {

// Locales, the selected one, and string lookups. Locales come from
// resources/Localization/Locales.json ({"locales": [{"code", "name"}…]}, in
// that order) and from AddLocale. On first use the start-up selector picks
// the locale for the setting "system.language" (default "en"): the same code,
// else the same language part ("zh" for "zh-CN"), else "en", else the first.
//
// Text shown or stored goes through the invariant formatter
// (engine/core/Invariant.h); the process-wide C/C++ locale is never touched,
// whatever locale or formatting culture is selected. Main thread only.
class Localization {
 public:
  static const std::vector<Locale>& AvailableLocales();
  // Adds (or renames, for a known code) a locale. The first one added while
  // none is selected becomes selected.
  static void AddLocale(const Locale& locale);
  static const Locale* GetLocale(std::string_view code);
  static const Locale* FindLocaleByName(std::string_view name);

  // Null while there are no locales.
  static const Locale* SelectedLocale();
  // By code; an unknown locale is refused with a warning. The changed event
  // is raised once per actual change, never for re-selecting the current one.
  static bool SetSelectedLocale(std::string_view code);
  static bool SetSelectedLocale(const Locale& locale) { return SetSelectedLocale(locale.code); }
  static Event<const Locale&>& SelectedLocaleChanged();

  // Done on the frame after the first use; boot code can wait for it.
  static AsyncOperationPtr InitializationOperation();

  // The entry's text in the selected locale; else in "en"; else the entry
  // key itself (logged once per table, entry and locale).
  static std::string GetLocalizedString(const std::string& table, const std::string& entry);
  // The table, loaded once; null (with a warning) when it does not exist.
  static std::shared_ptr<StringTable> GetTable(const std::string& table);

  // The culture numbers and dates are shown in, as the game sets it; display
  // state only ("" is invariant). Never applied to the C/C++ locale.
  static void SetFormattingCulture(std::string code);
  static const std::string& FormattingCulture();

  // Back to nothing loaded (engine shutdown).
  static void Reset();

 private:
  static void EnsureInit();
};

}  // namespace engine
