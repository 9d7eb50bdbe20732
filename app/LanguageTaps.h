#pragma once

namespace app {

// The language list as the player uses it: open the settings screen and tap
// a row. The setting "autoplay.language" picks the row: empty (the default)
// leaves the language alone, a locale name ("Arabic (ar)") taps that row
// before the first race, "cycle" taps the next row before every race.
class LanguageTaps {
 public:
  // Before the start tap of the level with this zero-based index.
  static void BeforeRace(int levelIndex);
};

}  // namespace app
