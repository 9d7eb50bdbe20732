#pragma once
#include <string>
#include <vector>

#include "game/localization/TextLanguages.h"

namespace Kvh::Translation {

// The built-in bot nicknames per language (resources/Texts/BotNicknames.json)
// and the pool the name tags of a level draw from.
class PlayerNameList {
 public:
  static constexpr const char* kPath = "Texts/BotNicknames";

  // The language's list, entries exactly as stored.
  static const std::vector<std::string>& Nicks(LocaleTable language);
  // The English list followed by the selected language's own list (English
  // alone when it is the selected one, or none is).
  static std::vector<std::string> MergeLists();
  // One random entry of the English and the Latin-script lists joined.
  static std::string StringFromAllLists();
};

}  // namespace Kvh::Translation
