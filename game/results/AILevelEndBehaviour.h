#pragma once
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/results/MainLevelEndBehaviour.h"

namespace Kvh::Interactions {
class IInteractable;
}

namespace Kvh::Entity::Environment::LevelEnd {

// An AI runner's level-end behaviour: reaching the end stairs or the podium
// first loses the level for the player; a fall takes the runner out.
class AILevelEndBehaviour : public MainLevelEndBehaviour {
 public:
  // An AI fell and the runner that last hit it is the player.
  static inline engine::Event<> OnPlayerKickOut;
  // An AI fell after a hit: its own colour, then the hitter's.
  static inline engine::Event<engine::Color, engine::Color> OnDestroyFromFall;
  // An AI fell without a hit: its own colour.
  static inline engine::Event<engine::Color> FellItsef;

  static constexpr float kEndDelay = 0.2f;
  // Where a fallen runner is parked, so that it sorts last.
  static constexpr float kFallenZ = -1000.f;

  // The runner's hit trigger: its last hitter decides who knocked it out.
  engine::Ref<Interactions::IInteractable> _interactable;

  void End() override;
  void OnTriggerEndPassable(bool standings) override;
  void OnFall() override;

 protected:
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.AILevelEndBehaviour", [] {
    OnPlayerKickOut.Clear();
    OnDestroyFromFall.Clear();
    FellItsef.Clear();
  }};
};

}  // namespace Kvh::Entity::Environment::LevelEnd
