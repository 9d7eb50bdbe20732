#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct ColliderState;

// Base of every collider. A collider takes part in physics while it is
// enabled and its object is active in the hierarchy; it sits on its object's
// layer and moves with the nearest active Rigidbody on its object or a parent.
//
// Contact messages (OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit) are
// computed after every fixed step by comparing this step's touching pairs with
// the last step's. The rule for colliders that stop taking part: a collider
// that is disabled, deactivated or destroyed gets NO exit messages, and
// neither does its partner: its pairs are forgotten at once. Enabled again
// while still overlapping, it gets a fresh enter on the next step.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);

  // The nearest active, enabled Rigidbody on this object or a parent.
  Rigidbody* attachedRigidbody() const;

  // Surface triangles in world space, three points per triangle, for building
  // navigation graphs. Spheres and capsules give their bounding box.
  virtual void AppendWorldTriangles(std::vector<glm::vec3>& out) const = 0;

 protected:
  Collider() = default;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDetach() override;

  // Builds the shape, centred on the collider's centre, for an object whose
  // world scale is `scale`. Null when there is nothing to collide with.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  // Offset of the shape from the object's origin, in the object's space.
  virtual glm::vec3 LocalCenter() const { return glm::vec3(0.f); }
  // False for shapes a moving rigid body cannot carry (concave meshes): they
  // follow the body's transform as kinematic colliders instead.
  virtual bool CanBeDynamic() const { return true; }
  virtual bool IsController() const { return false; }
  // Size, centre or mesh changed: rebuild before the next step or query.
  void MarkShapeDirty();
  // The collider's physics state; null while it takes no part.
  ColliderState* physicsState() const { return state_; }
  // The 12 triangles of a box in the object's space, moved to world space.
  static void AppendBoxTriangles(const Transform& t, const glm::vec3& center, const glm::vec3& size,
                                 std::vector<glm::vec3>& out);

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  bool isTrigger_ = false;
  ColliderState* state_ = nullptr;  // owned by the physics world while active
};

}  // namespace engine
