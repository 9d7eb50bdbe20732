#pragma once
#include "engine/core/RunReset.h"
#include "game/gameplay/world/CharacterPassableHandler.h"

namespace Kvh::Actions::Movement {
class CharacterControllerMovementBase;
}

namespace Kvh::Entity::Passables {

// An AI's stage passing: leaving a passable makes its brain decide again,
// and a stage change resets its speed.
class AIPassableHandler : public CharacterPassableHandler {
 public:
  // The runner left a passable; its brain re-decides.
  static inline engine::Event<ICharacterPassableHandler*> OnPassableTriggerExit;

  engine::Ref<Actions::Movement::CharacterControllerMovementBase> _movementBase;

  void OnExitPassable(IPassableTrigger* trigger) override;
  // Off the lift car: 2.5 units along +z.
  void OnLiftPathFinished() override;
  void ChangeStage(IPassable* passable, int amount) override;

 protected:
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.AIPassableHandler", [] { OnPassableTriggerExit.Clear(); }};
};

}  // namespace Kvh::Entity::Passables
