#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <utility>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Hooks.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;
struct ColliderState;

// Turns Bullet's contact manifolds into enter/stay/exit messages.
//
// Order, for one step: every exit, then every enter, then every stay; within
// each group pairs go by ascending (lower collider instance id, higher id),
// and the lower id's side hears first. Each side's message goes to the
// behaviours of the collider's object, then to those of its rigid body's
// object when that is another object; only behaviours whose type overrides
// the hook hear it, and a pair with no such behaviour on either side is not
// walked. Both colliders and the receiver are checked again before every
// call, so a handler may disable or destroy either side: a destroyed or
// inactive receiver is skipped, and a pair whose collider was freed stops.
// Pairs of a collider that stops taking part are forgotten without exits
// (see Collider).
//
// Sleeping: a pair whose two sides were both asleep for the step (not moved,
// so Bullet did not test them) keeps its state: it stays touching, with the
// contacts it had, and gets no exit and no stay message. A side that moves
// wakes and the pair is tested again, with enter, stay and exit as usual.
class ContactTracker {
 public:
  void Update(PhysicsWorld& world);
  // Drops every pair of this collider, silently.
  void Forget(uint64_t colliderId);
  void Clear() {
    pairs_.clear();
    contacts_.clear();
    forgotten_.clear();
  }
  size_t pairCount() const { return pairs_.size(); }

  // Calls `call` on each active, enabled behaviour of `target` whose type
  // overrides `hook` and that is not being destroyed, re-checking
  // `stillValid` before every call; stops when it turns false.
  static void Send(GameObject* target, hooks::Mask hook, const char* hookName, const std::function<bool()>& stillValid,
                   const std::function<void(Behaviour&)>& call);

 private:
  static constexpr int kMaxContacts = 8;  // per pair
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
    Key key;
    Ref<Collider> a, b;
    bool trigger = false;
    bool asleep = false;   // both sides slept through the step
    int firstContact = 0;  // into contacts_ (or oldContacts_ for the last step's list)
    int contactCount = 0;
  };
  // One run of points of one manifold.
  struct Raw {
    Key key;
    ColliderState* a;
    ColliderState* b;
    bool trigger;
    bool asleep;
    int order;  // manifold order, so runs of one pair merge in a fixed order
    int firstContact;
    int contactCount;
  };
  enum class Phase { Enter, Stay, Exit };

  void Deliver(Phase phase, const Pair& p, const std::vector<Contact>& contacts);
  static glm::vec3 VelocityOf(Collider* c, Rigidbody* rb);
  static std::pair<GameObject*, GameObject*> Targets(Collider* c);
  static hooks::Mask Listening(Collider* c);
  bool Forgotten(const Pair& p) const;
  void DropForgotten();

  std::vector<Pair> pairs_;        // this step's touching pairs, sorted by key
  std::vector<Contact> contacts_;  // their contact points, each pair's together
  std::unordered_set<uint64_t> forgotten_;  // colliders forgotten since the last step
  // Reused between steps.
  std::vector<Pair> oldPairs_;
  std::vector<Raw> raw_;
  std::vector<Contact> oldContacts_, rawContacts_;
  std::vector<size_t> exits_, enters_, stays_;
};

}  // namespace engine
