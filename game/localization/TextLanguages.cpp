/*
 * Finds the built-in table for the selected locale and gives the key under which a table's lists
 * are stored. Key depends on kKeys having the order of the enum.
 */
#include "game/localization/TextLanguages.h"

#include <array>

#include "engine/localization/Localization.h"

namespace Kvh::Translation {

namespace {
// In the order of LocaleTable.
constexpr std::array<std::string_view, 20> kKeys{"en",      "cn",      "dutch",      "indonesian", "italian",
                                                 "french",  "filipino", "german",    "polish",     "portugese",
                                                 "spanish", "turkish", "vietnamese", "russian",    "malay",
                                                 "japanese", "korean", "arabic",     "thai",       "hindi"};
// Catches a language added or removed before Hindi, but not two swapped ones, so the keys and the
// enum must be changed together.
static_assert(static_cast<int>(LocaleTable::Hindi) == 19);
}  // namespace

LocaleTable TextLanguages::Selected() {
  const engine::Locale* locale = engine::Localization::SelectedLocale();
  return locale ? LocaleTableFromName(locale->name) : LocaleTable::English;
}

// The enum value is the index: Portuguese is 9 and gives "portugese", the spelling a text file
// must use to be found.
std::string_view TextLanguages::Key(LocaleTable table) { return kKeys[static_cast<std::size_t>(table)]; }

}  // namespace Kvh::Translation
