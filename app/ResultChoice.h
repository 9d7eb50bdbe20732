#pragma once
#include <string>

class EndingObjectHandler;

namespace app {

// What the autoplay takes on a result panel, as a player would. The setting
// "autoplay.resultChoice": "decline" (the default) takes the plain prize,
// "video" the panel's multiplied prize by video or ticket (the gauge or x2
// on a win, the double on a loss, the triple on a reward level), "random"
// any of the panel's choices (skip and play again too), drawn from the
// run's seed.
class ResultChoice {
 public:
  // Presses the chosen control of `panel`; returns its name for the level's
  // line ("no thanks", "gauge x3", "x2", "double", "skip", "triple", "play
  // again"), or "" when it takes the plain prize with the no-thanks control.
  static std::string Press(EndingObjectHandler* panel);
  // How long the player watches the panel (its meter walking) after the
  // no-thanks shows, before the choice: a draw in "random", else none.
  static float LookSeconds();
  // The gauge's claim reports its multiplier once taken.
  static std::string Describe(EndingObjectHandler* panel, const std::string& pressed);
};

}  // namespace app
