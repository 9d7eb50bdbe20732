#pragma once

namespace app {

// The revive screen, the pre-bonus offer and the chest room as the player
// meets them, chosen by settings:
//   autoplay.revive     "decline" (default: the no-thanks once it shows)
//                       or "revive" (the revive control, on the first fall
//                       of a level; later falls decline)
//   autoplay.preBonus   "skip" (default), "bonus" or "duel"
//   autoplay.extraKeys  false; true buys one more set of keys per visit
//   autoplay.timedChest "claim" (default) or "video" on the timed chest
class RewardTaps {
 public:
  // Before the start tap: the weekly gift and a gift pop-up are claimed.
  void BeforeRace();
  // A new level scene: the revive choice starts over.
  void NewLevel() { revivedInLevel_ = false; }
  enum class ReviveTap { None, Declined, Revived };
  // While the revive screen is up: what was tapped, if anything yet.
  ReviveTap Revive();
  // Once a frame between the end screen and the next level.
  void AfterFrame();

 private:
  bool revivedInLevel_ = false;
  float nextChestTapAt_ = 0.f;
  bool extraKeysBought_ = false;
  bool timedChestTapped_ = false;
};

}  // namespace app
