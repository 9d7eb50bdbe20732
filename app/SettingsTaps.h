#pragma once

namespace app {

// The settings screen as a player uses it, before the first race. The
// setting "autoplay.settings" picks: "" (the default) leaves it shut;
// "flip" opens it, presses the sound and vibration switches twice each
// (each state once, the player's own at the end), the consent, privacy
// and privacy-policy buttons, re-applies the render tier and closes it.
// With "autoplay.restorePurchases" true the restore button is pressed.
// Where the run's settings name a pass phrase ("developer.passPhrase"),
// "flip" also types it into the hidden field; from the next race on the
// developer screen is opened with the key U, its harmless switches
// (frame counter, fog) are pressed twice and it is shut again.
class SettingsTaps {
 public:
  // Before the start tap of the level with this zero-based index.
  static void BeforeRace(int levelIndex);
  // Each frame of a race, after its start tap.
  static void InRace();
};

}  // namespace app
