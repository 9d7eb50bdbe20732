#pragma once
#include <functional>

namespace app {

// The castle reward and the carousel as the player answers them, chosen by
// settings:
//   autoplay.castleReward "claim" (default: the claim button once the offer
//                         has been looked at) or "decline" (no-thanks)
//   autoplay.castleFill   "video" (default: the castle map's offer to fill a
//                         castle is taken with its video; one that pays
//                         nothing is declined after a while) or "decline"
//   autoplay.carousel     "claim" (default: the current step is claimed
//                         whenever the track's button shows, its popup
//                         continued and its castle flight waited for; not
//                         before a snow race) or "skip"
//   autoplay.carouselFlight false; true also claims the 250-block step with
//                         its castle flight (the race after it stalls yet)
class CastleRewardTaps {
 public:
  using StepUntil = std::function<bool(const std::function<bool()>&, float)>;

  // Once a frame while the race and its castle fill run.
  static void DuringRace();
  // Once a frame during a walk in the castle map.
  static void InMap();
  // Before the start tap: a castle reward on the start screen, then one
  // carousel step.
  static void BeforeRace(const StepUntil& stepUntil);
};

}  // namespace app
