#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"

namespace engine {
class Animator;
class Joystick;
}  // namespace engine
namespace Kvh::Controllers::Playables {
class AnimationController;
}

// The player's walk in the castle map: the on-screen joystick steers it on
// the shared character-controller movement. Its presence marks the castle
// map's player.
class PlayerCastleMovement : public Kvh::Actions::Movement::CharacterControllerMovementBase {
 public:
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<Kvh::Controllers::Playables::AnimationController> animationController;
  engine::Ref<engine::Animator> animator;

  void CalculateMovement() override;
  void Rotate(glm::vec3 step) override;

 protected:
  void Start() override;

 private:
  // The skin (and its animator) arrives after the runner is created.
  engine::Routine WaitForAnimator();
};
