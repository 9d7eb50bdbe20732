#pragma once

namespace app {

// The snow and rolling-theme choices as a player makes them, by settings:
//   autoplay.snowTheme      "decline" (default: the offers are left alone),
//                           "offered" (the win panel's next theme; on a theme
//                           choice the last open theme) or a theme number
//                           0-10 (on a theme choice that theme, unlocked by
//                           a video when locked)
//   autoplay.snowStartPanel false; true opens and closes the start screen's
//                           theme choice once per level
//   autoplay.snowPlayAgain  false; true plays a finished snow race once more
//                           (once per run)
class SnowTaps {
 public:
  // On the start screen, before the start tap.
  static void BeforeRace();
  // Once per frame while the end screens lead on.
  static void AfterFrame();
};

}  // namespace app
