#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class PhysicsWorld;
struct ColliderState;

// Turns Bullet's contact manifolds into enter/stay/exit messages.
//
// Order, for one step: every exit, then every enter, then every stay; within
// each group pairs go by ascending (lower collider instance id, higher id),
// and the lower id's side hears first. Each side's message goes to the
// behaviours of the collider's object, then to those of its rigid body's
// object when that is another object. Both colliders and the receiver are
// checked again before every call, so a handler may disable or destroy
// either side: a destroyed or inactive receiver is skipped, and a pair whose
// collider was freed stops. Pairs of a collider that stops taking part are
// forgotten without exits (see Collider).
class ContactTracker {
 public:
  void Update(PhysicsWorld& world);
  // Drops every pair of this collider, silently.
  void Forget(uint64_t colliderId);
  void Clear() { pairs_.clear(); }
  size_t pairCount() const { return pairs_.size(); }

  // Calls `call` on each active, enabled behaviour of `target` that is not
  // being destroyed, re-checking `stillValid` before every call; stops when
  // it turns false.
  static void Send(GameObject* target, const char* hook, const std::function<bool()>& stillValid,
                   const std::function<void(Behaviour&)>& call);

 private:
  struct Key {
    uint64_t a = 0, b = 0;  // a < b
    auto operator<=>(const Key&) const = default;
  };
  struct Contact {
    glm::vec3 point;
    glm::vec3 normal;  // from b's collider towards a's
    float separation;
  };
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    std::vector<Contact> contacts;
  };
  enum class Phase { Enter, Stay, Exit };

  void Deliver(Phase phase, const Pair& p);
  std::map<Key, Pair> pairs_;
};

}  // namespace engine
