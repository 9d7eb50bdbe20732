#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/characters/IMover.h"

class IGravityHolder;
namespace engine {
class CharacterController;
class ParticleSystem;
}  // namespace engine
namespace Kvh::Controllers::Playables {
class ActionController;
}
namespace Kvh::Utility {
class BridgeChecker;
}

// On an AI runner's root: keeps a recent safe spot above ground and puts the
// fallen runner back there when asked (the snow race's AI revive).
class AiRevive : public engine::Behaviour {
 public:
  static constexpr float timeBetweenPositions = 3.f;
  static constexpr float kReviveDelay = 0.5f;
  // Raised after every AI revive.
  static inline engine::Event<> OnReturnFromAiRevive;

  // Time since the safe spot was last recorded; high at first, so the first
  // frame over ground records at once.
  float deltaTime = 99.f;
  // The safe spot; the origin until a ray first finds ground.
  glm::vec3 lastPositionBeforeHit{0.f};

  // ---- same object, taken when created ----
  engine::Ref<Kvh::Controllers::Playables::ActionController> _actionController;
  engine::Ref<Kvh::Actions::Movement::IMover<glm::vec3, engine::CharacterController>> _mover;
  engine::Ref<IGravityHolder> gravityHolder;
  engine::Ref<Kvh::Utility::BridgeChecker> bridgeChecker;
  // Played on revive when set.
  engine::Ref<engine::ParticleSystem> ps;

  // Restarts the safe-spot sampling; with changePos, `position` becomes the
  // safe spot.
  void SetHitData(glm::vec3 position, bool changePos);
  // Brings the runner back at its safe spot, 0.5 s later.
  void OnRvAccept();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Revive();
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.AiRevive", [] { OnReturnFromAiRevive.Clear(); }};
};
