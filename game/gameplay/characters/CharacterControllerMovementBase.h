#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/core/IAction.h"
#include "game/gameplay/characters/GravityHolder.h"
#include "game/gameplay/characters/IComplexMover.h"
#include "game/gameplay/characters/IForcable.h"
#include "game/gameplay/characters/IGravityHolder.h"
#include "game/gameplay/characters/IMover.h"
#include "game/gameplay/characters/MovementBase.h"

namespace engine {
class CharacterController;
}

namespace Kvh::Actions::Movement {

// The free-movement action of player and AI runners. Each frame the subclass
// sets maxSpeed and calls Update here: the knock-back fades, CalculateMovement
// turns its input into MoveTo, and gravity acts. Speeds are per frame at 60
// frames per second, scaled by the frame time, so a runner covers the same
// ground per second at any frame rate. Nothing moves before the race starts.
class CharacterControllerMovementBase : public MovementBase,
                                        public IComplexMover,
                                        public IMover<glm::vec3, engine::CharacterController>,
                                        public Core::IAction,
                                        public IForcable,
                                        public IGravityHolder {
 public:
  DataHolders::GravityHolder _gravityHolder;
  // Knock-back velocity, units per second.
  glm::vec3 impact{0.f};
  // Set when the race starts.
  bool gameStarted = false;
  // How fast the knock-back fades, per second.
  float impactSlowdownSpeed = 1.f;
  // The speed multiplier of the start boost in the bonus scene.
  static constexpr float SpeedMultiplierOnBoost = 1.4f;

  engine::CharacterController* MovementComponent() const override { return movementComponent_.get(); }

  Core::ActionType Type() const override { return type_; }
  bool Activated() const override { return activated_; }
  void StartAction() override;
  // Stops input from moving the runner; gravity and knock-back go on.
  void CancelAction() override { activated_ = false; }
  // Controller on, no knock-back, no fall speed.
  virtual void EnableMovementComponent();

  // One frame's step toward `data` (normalised here).
  void MoveTo(glm::vec3 data) override;
  // Turns the runner toward this frame's step.
  virtual void Rotate(glm::vec3 step) = 0;

  void AddImpact(glm::vec3 direction, float force, bool clamp) override;
  // The knock-back fades five times faster.
  void ResetImpact() { impactSlowdownSpeed = 5.f; }
  void SetGravityToZero() override { _gravityHolder.gravityCoefficient = 0.f; }

 protected:
  CharacterControllerMovementBase() = default;
  void Awake() override;
  void OnDestroy() override;
  // The shared per-frame step; subclasses set maxSpeed first.
  void Update() override;

  void ImpactFade();
  void GravityStep();

  bool activated_ = false;

 private:
  void Started();

  Core::ActionType type_ = Core::ActionType::FreeMovement;
  engine::Ref<engine::CharacterController> movementComponent_;
};

}  // namespace Kvh::Actions::Movement
