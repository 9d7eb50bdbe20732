/*
 * Builds nickname pools from the per-language lists of one text table, read through Nicks.
 */
#include "game/localization/PlayerNameList.h"

#include "game/localization/TextRandom.h"
#include "game/localization/TextLists.h"

namespace Kvh::Translation {

const std::vector<std::string>& PlayerNameList::Nicks(LocaleTable language) {
  return TextLists::Load(kPath)->List(language);
}

std::vector<std::string> PlayerNameList::MergeLists() {
  // A copy, so appending below does not alter the stored English list.
  std::vector<std::string> pool = Nicks(LocaleTable::English);
  const LocaleTable language = TextLanguages::Selected();
  // Without this return the English names would be in the pool twice.
  if (language == LocaleTable::English) return pool;
  const auto& local = Nicks(language);
  pool.insert(pool.end(), local.begin(), local.end());
  return pool;
}

std::string PlayerNameList::StringFromAllLists() {
  std::vector<std::string> all;
  // Chinese, Russian, Japanese, Korean, Arabic, Thai and Hindi are left out. Each entry takes one
  // slot in the joined pool, so a list of 30 names fills three times as many slots as one of 10.
  for (LocaleTable language :
       {LocaleTable::English, LocaleTable::Dutch, LocaleTable::Filipino, LocaleTable::French, LocaleTable::German,
        LocaleTable::Indonesian, LocaleTable::Italian, LocaleTable::Polish, LocaleTable::Portuguese,
        LocaleTable::Spanish, LocaleTable::Turkish, LocaleTable::Vietnamese, LocaleTable::Malay}) {
    const auto& list = Nicks(language);
    all.insert(all.end(), list.begin(), list.end());
  }
  // An empty pool has no index to draw, so the result is an empty string.
  if (all.empty()) return {};
  return all[static_cast<std::size_t>(Kvh::Translation::TextRandom::Range(0, static_cast<int>(all.size())))];
}

}  // namespace Kvh::Translation
