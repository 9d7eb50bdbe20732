/*
 * Holds a body's settings, velocities and pending forces, and passes them on to a Bullet body
 * while one exists. Setters clamp and store the value first, then push it through Changed, so
 * settings made without a live body are kept. Velocity calls go to the Bullet body when there is
 * one and to the members otherwise. Forces only add to the pending sums, and a kinematic body
 * ignores both velocity and force calls.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // Current is null after shutdown, so a body that outlives the world skips the removal.
  if (state_)
    if (auto* w = PhysicsWorld::Current()) w->RemoveBody(this);
}

void Rigidbody::OnActivate() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDeactivate() {
  if (auto* w = PhysicsWorld::Current()) w->RemoveBody(this);
}

void Rigidbody::Changed() {
  if (state_)
    if (auto* w = PhysicsWorld::Current()) w->ApplyBodySettings(*state_);
}

void Rigidbody::SetMass(float m) {
  // Kept above zero because AddForce and AddTorque divide by the mass.
  mass_ = std::max(m, 1e-7f);
  Changed();
}
void Rigidbody::SetDrag(float d) {
  drag_ = std::max(d, 0.f);
  Changed();
}
void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.f);
  Changed();
}
void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  Changed();
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  Changed();
}
void Rigidbody::SetSleepThreshold(float e) {
  sleepThreshold_ = std::max(e, 0.f);
  Changed();
}

void Rigidbody::SetIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  if (on) {
    // Leaving the simulation: the body keeps no motion.
    velocity_ = angularVelocity_ = glm::vec3(0.f);
  }
  isKinematic_ = on;
  // Runs after the flag has changed, and passes true so that the body's colliders are marked too.
  if (state_) PhysicsWorld::Get().MarkBodyDirty(this, true);
}

glm::vec3 Rigidbody::velocity() const {
  if (state_ && state_->body) return bt::ToGlm(state_->body->getLinearVelocity());
  return isKinematic_ ? glm::vec3(0.f) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (isKinematic_) return;
  velocity_ = v;
  if (state_ && state_->body) {
    state_->body->setLinearVelocity(bt::ToBt(v));
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would not
    // move it.
    state_->body->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (state_ && state_->body) return bt::ToGlm(state_->body->getAngularVelocity());
  return isKinematic_ ? glm::vec3(0.f) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (isKinematic_) return;
  angularVelocity_ = w;
  if (state_ && state_->body) {
    state_->body->setAngularVelocity(bt::ToBt(w));
    state_->body->activate(true);
  }
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }
glm::quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::MovePosition(const glm::vec3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const glm::quat& q) { transform()->SetRotation(q); }

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += f; break;
    // Scaled by the mass at the time of the call: 3 on a mass of 2 adds a force of 6. An Impulse
    // of 6 on that mass adds a velocity change of 3.
    case ForceMode::Acceleration: pendingForce_ += f * mass_; break;
    case ForceMode::Impulse: pendingDeltaV_ += f / mass_; break;
    case ForceMode::VelocityChange: pendingDeltaV_ += f; break;
  }
}

void Rigidbody::AddRelativeForce(const glm::vec3& f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: pendingTorque_ += t; break;
    // Inertia is not taken into account for these two.
    case ForceMode::Acceleration: pendingTorque_ += t * mass_; break;
    case ForceMode::Impulse: pendingDeltaW_ += t / mass_; break;
    case ForceMode::VelocityChange: pendingDeltaW_ += t; break;
  }
}

// Strength falls off with the distance to the true centre, while the direction comes from the
// lowered point. With force 100, radius 10, upwardsModifier 5 and a body 5 along x, strength is 50
// and the push is about (35, 35, 0).
void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic_) return;
  const glm::vec3 body = position();
  const glm::vec3 from = centre - glm::vec3(0.f, upwardsModifier, 0.f);
  const glm::vec3 d = body - from;
  const float dist = glm::length(glm::vec3(body - centre));
  float strength = force;
  if (radius > 0.f) {
    if (dist >= radius) return;
    strength *= 1.f - dist / radius;
  }
  const float len = glm::length(d);
  // A body exactly at the lowered point has no direction, so it is pushed straight up instead of
  // dividing by zero.
  const glm::vec3 dir = len > 1e-6f ? d / len : glm::vec3(0.f, 1.f, 0.f);
  AddForce(dir * strength, mode);
}

bool Rigidbody::IsSleeping() const {
  return state_ && state_->body && state_->body->getActivationState() == ISLAND_SLEEPING;
}

// Only records the request, so IsSleeping called right afterwards still gives the old answer.
void Rigidbody::Sleep() { sleepRequested_ = true; }

void Rigidbody::WakeUp() {
  if (state_ && state_->body) state_->body->activate(true);
}

}  // namespace engine
