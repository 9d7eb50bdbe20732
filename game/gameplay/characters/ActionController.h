#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/core/ActionType.h"
#include "game/core/IActionHandler.h"

namespace engine {
class Transform;
}

namespace Kvh::Controllers::Playables {

// The one way to make a runner walk, ride a path or stop: it switches the
// runner's actions through its scheduler. The class-wide gate `active` blocks
// every action start from an elimination or a finish until the next race.
class ActionController : public engine::Behaviour {
 public:
  // True from program start and at every race start; StopAllActions sets it.
  static inline bool active = true;

  engine::Ref<Core::IActionHandler> actionSchduler;

  // Starts the runner's action of that type (cancelling the current one);
  // nothing while the gate is shut.
  void StartAction(Core::ActionType type);
  // The runner stands: no action runs.
  void CancellAllActions();
  // Sets the gate, then stops every runner in the scene and switches off its
  // character controller.
  static void StopAllActions(bool active);

  // The podium's first arrival: whether that runner is the player, and which.
  void Stop(bool playerWon, engine::Transform* winner);
  // The race starts: open the gate and walk.
  void OnGameFlowChange();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LookUpScheduler();
  engine::Routine StopAfter(float seconds);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ActionController", [] { active = true; }};
};

}  // namespace Kvh::Controllers::Playables
