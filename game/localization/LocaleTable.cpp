/*
 * Maps a locale's full name to its built-in table by an exact search through a fixed list of
 * names.
 */
#include "game/localization/LocaleTable.h"

#include <utility>

LocaleTable LocaleTableFromName(std::string_view name) {
  // A locale missing from these rows gets the English lists, so a new language needs a row here as
  // well as an enumerator. Several rows may name the same table.
  static constexpr std::pair<std::string_view, LocaleTable> kNames[] = {
      {"English (en)", LocaleTable::English},
      {"Chinese (Simplified) (zh-CN)", LocaleTable::Chinese},
      {"Chinese (Simplified) (zh-hans)", LocaleTable::Chinese},
      {"Dutch (nl)", LocaleTable::Dutch},
      {"Indonesian (id)", LocaleTable::Indonesian},
      {"Italian (it)", LocaleTable::Italian},
      {"French (fr)", LocaleTable::French},
      {"Filipino (fil)", LocaleTable::Filipino},
      {"German (de)", LocaleTable::German},
      {"Polish (pl)", LocaleTable::Polish},
      {"Portuguese (pt)", LocaleTable::Portuguese},
      {"Spanish (es)", LocaleTable::Spanish},
      {"Turkish (tr)", LocaleTable::Turkish},
      {"Vietnamese (vi)", LocaleTable::Vietnamese},
      {"Russian (ru)", LocaleTable::Russian},
      {"Malay (ms)", LocaleTable::Malay},
      {"Malay (Malaysia) (ms-MY)", LocaleTable::Malay},
      {"Japanese (ja)", LocaleTable::Japanese},
      {"Korean (ko)", LocaleTable::Korean},
      {"Arabic (ar)", LocaleTable::Arabic},
      {"Thai (th)", LocaleTable::Thai},
      {"Hindi (hi)", LocaleTable::Hindi},
  };
  // The whole name has to match, including case and the code in brackets: "French (fr)" gives
  // French, while "fr" or "french (fr)" runs through the list and ends at English.
  for (const auto& [n, t] : kNames)
    if (n == name) return t;
  return LocaleTable::English;
}
