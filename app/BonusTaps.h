#pragma once
#include <string>

namespace app {

// The bonus level and its duel as the player meets them, chosen by settings:
//   autoplay.bonusDuel   true (default): in the bonus level the duel's start
//                        button is taken once it shows; false leaves it
//   autoplay.bonusPanel  "noThanks" (default), "claim" (the x3 video) or
//                        "again" (the replay video) on the bonus panel
// The runner stands still while the duel is offered and its hop opens, as
// a player who chose the duel would.
class BonusTaps {
 public:
  // Once a frame of the race.
  void DuringRace();
  // Once a frame after the bonus level ended: presses the panel's choice
  // once it shows; true once the panel has paid.
  bool PanelStep();
  const std::string& choice() const { return choice_; }
  // What the panel paid (0 until it has).
  int coins() const { return coins_; }

 private:
  void HoldPilot(bool hold);

  int duelTaps_ = 0;
  bool holding_ = false;
  float holdUntil_ = 0.f;
  bool pressed_ = false;
  bool fellBack_ = false;
  float pressedAt_ = 0.f;
  std::string choice_;
  int coins_ = 0;
  int before_ = 0;
};

}  // namespace app
