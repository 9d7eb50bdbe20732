#pragma once
#include "game/gameplay/characters/PathMovementBase.h"

namespace Kvh::Actions::Movement {

// An AI's path movement: it climbs a ladder by itself until a stop point
// halts it, then climbs back down until the climb is given up.
class AIPathMovement : public PathMovementBase {
 public:
  float AILadderSpeedMultiplier = 0.75f;
  bool goUp = true;

  void CancelAction() override;

 protected:
  void ProcessInput() override;

 private:
  engine::Routine ResetFinderLater();
};

}  // namespace Kvh::Actions::Movement
