#pragma once
#include "game/gameplay/characters/IInputReceiver.h"
#include "game/gameplay/characters/PathMovementBase.h"

namespace engine {
class Joystick;
}

namespace Kvh::Actions::Movement {

// The player's path movement: the joystick's vertical axis climbs a ladder
// (up climbs, letting go holds, down slides back); rides play their sounds.
class PlayerPathMovement : public PathMovementBase, public IInputReceiver {
 public:
  engine::Ref<engine::Joystick> joystick;

  bool canUseInputs() const override { return canUseInputs_; }
  void SetCanUseInputs(bool on) override { canUseInputs_ = on; }

  void StartAction() override;

 protected:
  void Start() override;
  void ProcessInput() override;
  void PathFinished() override;
  void OnKindStarted(PathMovementType kind, bool start) override;

 private:
  bool canUseInputs_ = true;
};

}  // namespace Kvh::Actions::Movement
