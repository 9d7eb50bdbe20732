#pragma once
#include <string_view>

// The twenty tables of the built-in localized lists, chosen by the full
// locale name: both Chinese names share one, and so do both Malay names.
enum class LocaleTable {
  English, Chinese, Dutch, Indonesian, Italian, French, Filipino, German, Polish, Portuguese,
  Spanish, Turkish, Vietnamese, Russian, Malay, Japanese, Korean, Arabic, Thai, Hindi,
};

// English for any name it does not know.
LocaleTable LocaleTableFromName(std::string_view localeName);
