#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/RideTally.h"

namespace app {

// How a level ended for the player.
enum class PlayerEnd {
  Finished,    // touched a cube at the finish
  Beaten,      // an AI runner reached the finish first
  Eliminated,  // left below a stage when it closed
  Fell,        // fell off the track (revive declined)
  Unfinished,  // the driver gave the race up
};

// What one level came to.
struct LevelReport {
  int level = 0;           // one-based level number as the player sees it
  std::string arena;       // the arena played (the scene's name when none)
  PlayerEnd end = PlayerEnd::Unfinished;
  int place = -1;          // finished or beaten: the player's 1-based place along the track
  int stage = -1;          // eliminated: the stage the player was on, 1 for the floor the race starts on
  bool snowRace = false;   // played as a snow race
  int blocks = 0;          // blocks the player carried when the level ended
  float seconds = 0;       // game time from the race start to the level end
  RideCounts rides;        // rides of all runners that ended in the level
  int coins = 0;           // coins the result panel paid
  std::string choice;      // what was taken on the result panel ("no thanks", "gauge x3", "double", ...)
  std::string result;      // "win", "loss", or "unfinished"
  std::string castle;      // won: the selected castle's progress ("castle 0 40/125")

  // "finished at place 1", "eliminated at stage 2", "fell", ...
  std::string EndText() const;
  std::string Line() const;
};

// Plays the game headless from boot: starts each race, steers the player's
// runner through its joystick, and taps on to the next level when the end
// screen opens. The engine must be initialised and the content registered.
class Autoplay {
 public:
  struct Options {
    int levels = 3;
    float dt = 1.f / 60.f;
    // Game seconds a race may take before the driver gives up on it.
    float maxRaceSeconds = 300.f;
    // Game seconds to wait for a scene or a screen before giving up.
    float maxWaitSeconds = 60.f;
  };

  explicit Autoplay(Options options);

  // Boots and plays; `onLevel` is called as each level ends, once its end
  // screen is open (a won level is saved by then). Returns every
  // level's report; fewer than `levels` when the game got stuck on the way.
  std::vector<LevelReport> Run(const std::function<void(const LevelReport&)>& onLevel = {});

  // True when every requested level ended in a win or a loss.
  bool AllEnded() const { return allEnded_; }
  // Frames stepped so far.
  long frames() const { return frames_; }

  // Hands the player's runner to an AI brain that steers it through the
  // joystick. False when the scene has no player or no joystick.
  static bool TakeControls();

 private:
  void Step();
  bool StepUntil(const std::function<bool()>& pred, float seconds);

  Options options_;
  bool allEnded_ = false;
  long frames_ = 0;
};

}  // namespace app
