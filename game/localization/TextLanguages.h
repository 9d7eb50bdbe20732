#pragma once
#include <string_view>

#include "game/localization/LocaleTable.h"

namespace Kvh::Translation {

// Which built-in list (nicknames, cheers, loading lines) the player sees.
class TextLanguages {
 public:
  // The selected locale's table; English while none is selected.
  static LocaleTable Selected();
  // The table's key in the text list files ("en", "cn", "dutch"…).
  static std::string_view Key(LocaleTable table);
};

}  // namespace Kvh::Translation
