#pragma once
#include "engine/core/RunReset.h"
#include "game/gameplay/world/CharacterPassableHandler.h"

namespace Kvh::Actions::Movement {
class CharacterControllerMovementBase;
class IInputReceiver;
}  // namespace Kvh::Actions::Movement

namespace Kvh::Entity::Passables {

// The player's stage passing: a stage change also pushes the player through
// the gate for a moment, plays the gate sound and feeds analytics, the
// catch-up and the bridge achievement.
class PlayerPassableHandler : public CharacterPassableHandler {
 public:
  // The new stage index, the passable used and the stages it advanced.
  static inline engine::Event<int, IPassable*, int> OnPlayerStageChange;
  static inline engine::Event<> OnPassedBridge;

  engine::Ref<Actions::Movement::CharacterControllerMovementBase> _movementBase;
  engine::Ref<Actions::Movement::IInputReceiver> _inputReceiver;

  void OnLiftPathFinished() override {}
  void ChangeStage(IPassable* passable, int amount) override;

 protected:
  void Awake() override;

 private:
  // Inputs off; straight ahead at the end of every frame for 0.3 s.
  engine::Routine PushForward();
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PlayerPassableHandler", [] {
    OnPlayerStageChange.Clear();
    OnPassedBridge.Clear();
  }};
};

}  // namespace Kvh::Entity::Passables
