#pragma once
#include <string>

// Which screen follows the result panel's payout. The first matching case
// wins: a lost level restarts; a won one goes to the snow offer, the bonus
// offer, the chest room or the skin progress.
class NextScreenRule {
 public:
  enum class Screen { Restart, SnowOffer, Bonus, Chest, SkinProgress };

  // l is "NextStageLVL" plus the saved level (levels completed on a win).
  // Reads the saved keys, the A/B value and the game flow's state; writes
  // nothing.
  static Screen Pick(bool won, int l);
  // The key that records that the snow level after l was offered.
  static std::string SnowLevelKey(int l) { return "SnowLevel" + std::to_string(l + 1); }
  static const char* Name(Screen screen);
};
