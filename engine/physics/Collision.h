#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One contact of a collision, seen from the receiving side: the normal
// points from the other collider towards this one.
struct ContactPoint {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float separation = 0.f;  // negative when penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A solid contact delivered to OnCollisionEnter/Stay/Exit, seen from the
// receiving side. Pointers are valid for the call only.
struct Collision {
  Collider* thisCollider = nullptr;  // the receiver's own collider
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's rigid body, if any
  GameObject* gameObject = nullptr;  // the other rigid body's object, else the other collider's
  Transform* transform = nullptr;    // gameObject's transform
  // This side's velocity minus the other's.
  glm::vec3 relativeVelocity{0.f};
  // Empty in exit messages.
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace engine
