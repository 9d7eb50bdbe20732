#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/results/IEndCube.h"
#include "game/results/MainLevelEndBehaviour.h"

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

namespace Kvh::Entity::Environment::LevelEnd {

// The player's level-end behaviour: falls open the revive screen, the end
// stairs speed it up, and a multiplier cube wins the level.
class PlayerLevelEndBehaviour : public MainLevelEndBehaviour {
 public:
  // The player's revive screen opened (always true).
  static inline engine::Event<bool> OnReviveScreen;
  // Revive was accepted and the player is back on the track.
  static inline engine::Event<> OnReturnFromRevive;
  // The player entered the end stairs (always true).
  static inline engine::Event<bool> OnStairStart;
  // 0.2 s after the player touched a multiplier cube.
  static inline engine::Event<IEndCube*> OnTouchEndCube;

  static constexpr float timeBetweenPositions = 3.f;
  static constexpr float kStairSpeedMultiplier = 1.65f;

  engine::Ref<Controllers::Playables::ActionController> _actionController;
  engine::Ref<engine::CharacterController> _mover;
  glm::vec3 lastPositionBeforeHit{0.f};
  int collectibleCountBeforeHit = 0;
  // True from a fall until revive is accepted.
  bool worked = false;
  engine::Ref<engine::ParticleSystem> ps;
  float deltaTime = 99.f;
  engine::Ref<Utility::BridgeChecker> bridgeChecker;

  // Records a safe spot (the knock handler passes changePos false).
  void SetHitData(glm::vec3 globalPosition, int collectibleCount, bool changePos);
  // Gives back the blocks recorded with the safe spot (scene data may call it).
  void Delay();
  static void SetJoystick();

  void End() override;
  void OnTriggerEndPassable(bool standings) override;
  void OnFall() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnReviveChoice(bool revived);
  engine::Routine CubeRoutine(IEndCube* cube);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PlayerLevelEndBehaviour", [] {
    OnReviveScreen.Clear();
    OnReturnFromRevive.Clear();
    OnStairStart.Clear();
    OnTouchEndCube.Clear();
  }};
};

}  // namespace Kvh::Entity::Environment::LevelEnd
