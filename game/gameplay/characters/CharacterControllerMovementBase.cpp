/*
 * Folds three sources of motion, the input step, the fall speed and the knock-back, into one
 * controller move per frame. Update fades impact first, CalculateMovement then leads to MoveTo,
 * and GravityStep runs last, so the fall speed it leaves is used by the next frame's move. Both
 * impact and the gravity coefficient carry over between frames until StartAction clears them.
 * Before the Playable event sets gameStarted, MoveTo, AddImpact and GravityStep return at once.
 */
#include "game/gameplay/characters/CharacterControllerMovementBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/AnimationController.h"

namespace Kvh::Actions::Movement {

namespace {
// Below this squared length a vector counts as zero.
constexpr float kZeroSqr = 1e-10f;
// A knock-back this weak (squared length) ends at once.
constexpr float kWeakImpactSqr = 12.f;
constexpr float kFallAcceleration = 25.f;
constexpr float kMaxClampedImpact = 10.f;

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

void CharacterControllerMovementBase::Awake() {
  MovementBase::Awake();
  type_ = Core::ActionType::FreeMovement;
  movementComponent_ = GetComponent<engine::CharacterController>();
  Core::GameManager::Playable.Add(this, &CharacterControllerMovementBase::Started);
}

void CharacterControllerMovementBase::OnDestroy() {
  Core::GameManager::Playable.Remove(this, &CharacterControllerMovementBase::Started);
}

void CharacterControllerMovementBase::Started() { gameStarted = true; }

void CharacterControllerMovementBase::Update() {
  ImpactFade();
  CalculateMovement();
  GravityStep();
}

void CharacterControllerMovementBase::ImpactFade() {
  // The clamp keeps a long frame from overshooting zero: at fade speed 5 and a 0.3 s frame the
  // factor would be 1.5 and turn the push around.
  impact = engine::LerpUnclamped(impact, glm::vec3(0.f), Clamp01(engine::Time::deltaTime() * impactSlowdownSpeed));
}

void CharacterControllerMovementBase::GravityStep() {
  if (!gameStarted) return;
  const float dt = engine::Time::deltaTime();
  float& g = _gravityHolder.gravityCoefficient;
  auto* controller = movementComponent_.get();
  // On the ground the fall speed eases toward zero, losing a sixth per frame at 60 frames per
  // second; in the air it grows without a cap, to -10 after 0.4 s from rest.
  if (controller && controller->isGrounded())
    g += (0.f - g) * Clamp01(10.f * dt);
  else
    g -= kFallAcceleration * dt;
}

void CharacterControllerMovementBase::MoveTo(glm::vec3 data) {
  if (!gameStarted) return;
  const float dt = engine::Time::deltaTime();
  const glm::vec3 direction = engine::Normalized(data);
  // With maxSpeed 0.1 and multiplier 1, a 1/30 s frame gives a step of 0.2.
  const glm::vec3 step = direction * (maxSpeed * speedMultiplier * dt * 60.f);
  // oldVector stays as set when created, so the move is the step scaled by
  // the clamped coefficient.
  glm::vec3 move(0.f);
  if (activated_) {
    const glm::vec3 from = transformInterpolater.oldVector;
    move = from + (step - from) * Clamp01(transformInterpolater.vectorLerpCoefficient);
  }
  const bool moving = engine::SqrMagnitude(move) >= kZeroSqr;
  if (auto* animation = _animationController.get()) animation->UpdateParamater("Speed", moving ? 100.f : 0.f);

  const float impactSqr = engine::SqrMagnitude(impact);
  // A length below about 3.46 counts as weak, so a push of (3, 0, 0) is dropped before the move
  // below.
  if (impactSqr >= kZeroSqr && impactSqr < kWeakImpactSqr) {
    impact = glm::vec3(0.f);
    impactSlowdownSpeed = 1.f;
  }

  auto* controller = movementComponent_.get();
  // The step is already a distance, while the fall speed and the knock-back are velocities and
  // still need the frame time.
  if (controller && controller->enabled())
    controller->Move(move + engine::Vec3Up() * (_gravityHolder.gravityCoefficient * dt) + impact * dt);

  if (moving) Rotate(step);
}

void CharacterControllerMovementBase::AddImpact(glm::vec3 direction, float force, bool clamp) {
  if (!gameStarted) return;
  glm::vec3 d = engine::Normalized(direction);
  d.y = std::abs(d.y);  // a push never points down
  d = engine::Normalized(d);
  impact += d * force;
  // The limit applies to the sum, not just this push: 8 plus 6 in one direction ends at 10.
  if (clamp) impact = engine::ClampMagnitude(impact, kMaxClampedImpact);
}

void CharacterControllerMovementBase::StartAction() {
  activated_ = true;
  EnableMovementComponent();
}

void CharacterControllerMovementBase::EnableMovementComponent() {
  if (auto* controller = movementComponent_.get()) controller->SetEnabled(true);
  impact = glm::vec3(0.f);
  impactSlowdownSpeed = 1.f;
  _gravityHolder.gravityCoefficient = 0.f;
}

}  // namespace Kvh::Actions::Movement
