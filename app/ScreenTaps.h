#pragma once
#include "app/RewardTaps.h"

namespace app {

// The level's start, revive and end screens have no buttons yet: after each
// frame, a tap that began on one of them does what its one button would,
// as the autoplay does (start the race once the level has settled, decline
// the revive, take the plain prize on the end screen).
class ScreenTaps {
 public:
  void AfterFrame();

 private:
  int levelIndex_ = -1;
  float levelShownAt_ = -1.f;
  RewardTaps rewardTaps_;
};

}  // namespace app
