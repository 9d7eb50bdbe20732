#pragma once
#include <glm/vec3.hpp>

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collider the character controller ran into during Move, delivered to
// OnControllerColliderHit on the controller's object. Pointers are valid for
// the call only.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;    // the collider's rigid body, if any
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  glm::vec3 moveDirection{0.f};  // unit direction of the move part that hit
  float moveLength = 0.f;        // how far that part travelled before the hit
};

}  // namespace engine
