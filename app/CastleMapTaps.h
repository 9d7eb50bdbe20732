#pragma once
#include <functional>

namespace app {

// A walk in the castle map, as a player takes it between races: the setting
// "autoplay.castleMap" N (0, the default, never) makes the autoplay press the
// start screen's castle button before every Nth level, walk the map's
// runner to each castle of the first world with the joystick, and press
// the back button to the levels.
class CastleMapTaps {
 public:
  using StepUntil = std::function<bool(const std::function<bool()>&, float)>;
  // Before the level with this zero-based index; true when the map was
  // visited and the level scene is back.
  static bool BeforeLevel(int levelIndex, const StepUntil& stepUntil);
};

}  // namespace app
