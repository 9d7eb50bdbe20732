#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

struct BodyState;

enum class ForceMode {
  Force,           // mass-dependent, spread over one fixed step
  Acceleration,    // mass-independent, over one fixed step
  Impulse,         // mass-dependent, at once
  VelocityChange,  // mass-independent, at once
};

// Bits; combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
  return (static_cast<int>(set) & static_cast<int>(c)) == static_cast<int>(c);
}

// A body moved by the physics step (dynamic) or by its transform (kinematic).
// It carries the solid colliders of its object and of its children. A dynamic
// body writes its pose back to the transform after every step; setting the
// transform teleports it. Forces added between steps are applied in the next
// step, so a body switched from kinematic to dynamic can be pushed at once.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  // Linear and angular damping per second.
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  // Switching keeps the body, its velocity (zeroed when it becomes kinematic)
  // and its contact pairs.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  // Mass-normalised kinetic energy below which the body may fall asleep; 0
  // keeps it awake for good.
  float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float e);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& w);

  // The body's pose (its object's world position and rotation).
  glm::vec3 position() const;
  glm::quat rotation() const;
  void MovePosition(const glm::vec3& p);
  void MoveRotation(const glm::quat& q);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // Pushes away from `explosionPosition` with a strength falling linearly to
  // 0 at `explosionRadius` (a radius of 0 pushes at full strength at any
  // distance). The push direction is taken from a point `upwardsModifier`
  // below the centre, which lifts bodies. Kinematic bodies are not affected.
  void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class PhysicsWorld;
  void Changed();  // push settings to the live body, if any

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float sleepThreshold_ = 0.005f;
  // Kept while no Bullet body exists (inactive, kinematic, not yet built).
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
  // Applied in the next step.
  glm::vec3 pendingForce_{0.f};
  glm::vec3 pendingTorque_{0.f};
  glm::vec3 pendingDeltaV_{0.f};
  glm::vec3 pendingDeltaW_{0.f};
  bool sleepRequested_ = false;
  BodyState* state_ = nullptr;
};

}  // namespace engine
