/*
 * Stores a typed number as a preference, provided the whole text parses as an int.
 */
#include "game/results/ThemeChanger.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/InputField.h"

void ThemeChanger::ChangeTheme() {
  if (!field) return;
  const std::string text = field->text();
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so 12a would parse as 12; comparing
  // `end` with the end of the text rejects it. A number too large for an int is caught through
  // `ec`.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warning("ThemeChanger: '" + text + "' is not a whole number; DevCastleTheme unchanged");
    return;
  }
  engine::PlayerPrefs::SetInt("DevCastleTheme", value);
}
