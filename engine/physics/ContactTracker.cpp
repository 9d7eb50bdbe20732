/*
 * Compares the touching pairs of this step with those of the last one and tells behaviours about
 * enters, stays and exits. Update gathers Bullet's contact points into runs, sorts them by pair,
 * and walks them beside the old pairs, which are in the same order. Only when all lists are
 * complete does Deliver pass each pair to Send, since handlers may change colliders and
 * components. Forget merely records an id: Deliver skips its pairs from then on, and the next
 * Update drops them first.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
// A rigid body's velocity comes first; a controller without one reports the speed of its last
// Move, and other colliders count as still.
glm::vec3 ContactTracker::VelocityOf(Collider* c, Rigidbody* rb) {
  if (rb) return rb->velocity();
  if (c->IsController()) return static_cast<CharacterController*>(c)->velocity();
  return glm::vec3(0.f);
}

// The objects that hear about a contact: the collider's own and, when it differs, that of the body
// carrying it. The second is null otherwise, so no object is told twice.
std::pair<GameObject*, GameObject*> ContactTracker::Targets(Collider* c) {
  std::pair<GameObject*, GameObject*> t{c->gameObject(), nullptr};
  Rigidbody* rb = c->state_ ? c->state_->body : nullptr;
  if (rb && rb->gameObject() != c->gameObject()) t.second = rb->gameObject();
  return t;
}

hooks::Mask ContactTracker::Listening(Collider* c) {
  auto [g1, g2] = Targets(c);
  return g1->componentHooks() | (g2 ? g2->componentHooks() : 0);
}

// Calls `call` on each behaviour of `target` that listens to `hook`. `stillValid` is asked again
// before each one, as the previous handler may have destroyed what the message is about.
void ContactTracker::Send(GameObject* target, hooks::Mask hook, const char* hookName,
                          const std::function<bool()>& stillValid, const std::function<void(Behaviour&)>& call) {
  if (!target || !(target->componentHooks() & hook)) return;
  // Gathered first: handlers may add or remove components.
  constexpr int kInline = 8;
  // Up to eight receivers fit here without a heap allocation; the rest go to the vector.
  Ref<Behaviour> inlineRefs[kInline];
  std::vector<Ref<Behaviour>> moreRefs;
  int n = 0;
  for (auto& c : target->components()) {
    if (!(c->hookMask() & hook)) continue;
    auto* b = static_cast<Behaviour*>(c.get());
    if (n < kInline)
      inlineRefs[n++] = b;
    else
      moreRefs.emplace_back(b);
  }
  // False ends the whole delivery. A behaviour that has died or been disabled meanwhile is only
  // skipped, so the ones after it still get the message.
  auto deliver = [&](const Ref<Behaviour>& r) {
    if (!stillValid()) return false;
    Behaviour* b = r.get();
    if (b && b->isActiveAndEnabled() && !b->IsDestroyPending()) SafeCall(b, hookName, [&] { call(*b); });
    return true;
  };
  for (int i = 0; i < n; ++i)
    if (!deliver(inlineRefs[i])) return;
  for (auto& r : moreRefs)
    if (!deliver(r)) return;
}

void ContactTracker::Forget(uint64_t id) { forgotten_.insert(id); }

bool ContactTracker::Forgotten(const Pair& p) const {
  return !forgotten_.empty() && (forgotten_.count(p.key.a) || forgotten_.count(p.key.b));
}

void ContactTracker::DropForgotten() {
  if (forgotten_.empty()) return;
  // erase_if keeps the order of what remains, which the merge in Update relies on. A dropped pair
  // that still touches finds no old entry and so enters afresh.
  std::erase_if(pairs_, [this](const Pair& p) { return Forgotten(p); });
  forgotten_.clear();
}

void ContactTracker::Update(PhysicsWorld& world) {
  DropForgotten();
  // This step's points, one entry per run of points of the same pair.
  raw_.clear();
  rawContacts_.clear();
  btDispatcher& d = *world.world().getDispatcher();
  const int manifolds = d.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const ObjectInfo* i0 = PhysicsWorld::InfoOf(m->getBody0());
    const ObjectInfo* i1 = PhysicsWorld::InfoOf(m->getBody1());
    // A pair counts as asleep only if both objects are known and neither is awake.
    const bool asleep = i0 && i1 && !i0->awake && !i1->awake;
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Resolved for each point, because one manifold can touch several colliders of a compound
      // body.
      ColliderState* s0 = PhysicsWorld::Resolve(m->getBody0(), pt.m_index0);
      ColliderState* s1 = PhysicsWorld::Resolve(m->getBody1(), pt.m_index1);
      if (!s0 || !s1 || s0 == s1) continue;
      const bool trigger = s0->trigger || s1->trigger;
      // Triggers need real overlap; solid pairs keep Bullet's contact margin,
      // which keeps resting contacts from flickering.
      if (trigger && pt.getDistance() >= 0.f) continue;
      // Ordering by id gives a pair one key whichever way Bullet lists it. If body0 is collider 7
      // and body1 is collider 3, the key is {3, 7} and the normal is flipped, so stored normals
      // point from b to a.
      const bool swap = s0->id > s1->id;
      const Key key{swap ? s1->id : s0->id, swap ? s0->id : s1->id};
      // A new run starts when the pair or the manifold changes. Trigger runs keep a contactCount
      // of 0, as their points are not stored.
      if (raw_.empty() || raw_.back().key != key || raw_.back().order != i) {
        raw_.push_back({key, swap ? s1 : s0, swap ? s0 : s1, trigger, asleep, i,
                        static_cast<int>(rawContacts_.size()), 0});
      }
      if (!trigger) {
        const glm::vec3 nB = bt::ToGlm(pt.m_normalWorldOnB);  // from body1 towards body0
        const glm::vec3 point = (bt::ToGlm(pt.getPositionWorldOnA()) + bt::ToGlm(pt.getPositionWorldOnB())) * 0.5f;
        rawContacts_.push_back({point, swap ? -nB : nB, pt.getDistance()});
        raw_.back().contactCount++;
      }
    }
  }
  // Brings all runs of a pair together. `order` settles ties between trigger runs, which can share
  // a firstContact because they add no points.
  std::sort(raw_.begin(), raw_.end(), [](const Raw& x, const Raw& y) {
    return x.key != y.key ? x.key < y.key : x.firstContact != y.firstContact ? x.firstContact < y.firstContact
                                                                              : x.order < y.order;
  });

  // One entry per pair, its points together (several manifolds or parts
  // merge); a pair that goes on keeps its references.
  std::swap(oldPairs_, pairs_);
  // Swapping rather than copying lets both buffers keep their capacity from step to step.
  std::swap(oldContacts_, contacts_);
  pairs_.clear();
  contacts_.clear();
  exits_.clear();
  enters_.clear();
  stays_.clear();
  // Both lists are sorted, so one pass is enough. With old pairs {1,2}, {3,4} and new pairs {1,2},
  // {5,6}, the first goes on, {3,4} exits and {5,6} enters.
  size_t old = 0;
  for (const Raw& r : raw_) {
    if (pairs_.empty() || pairs_.back().key != r.key) {
      while (old < oldPairs_.size() && oldPairs_[old].key < r.key) exits_.push_back(old++);
      Pair& p = pairs_.emplace_back();
      p.key = r.key;
      p.trigger = r.trigger;
      p.asleep = r.asleep;
      p.firstContact = static_cast<int>(contacts_.size());
      if (old < oldPairs_.size() && oldPairs_[old].key == r.key) {
        p.a = std::move(oldPairs_[old].a);
        p.b = std::move(oldPairs_[old].b);
        ++old;
      } else {
        p.a = r.a->collider;
        p.b = r.b->collider;
        // Stored as an index because pairs_ may still reallocate while it grows.
        enters_.push_back(pairs_.size() - 1);
      }
    }
    Pair& p = pairs_.back();
    // One awake run is enough to keep the whole pair awake.
    p.asleep = p.asleep && r.asleep;
    // The points of a pair end up side by side in contacts_, starting at firstContact; those
    // beyond kMaxContacts are dropped.
    for (int c = 0; c < r.contactCount && p.contactCount < kMaxContacts; ++c, ++p.contactCount)
      contacts_.push_back(rawContacts_[static_cast<size_t>(r.firstContact + c)]);
  }
  while (old < oldPairs_.size()) exits_.push_back(old++);
  // Whether a pair sleeps is known once all its runs are in.
  for (size_t k = 0, e = 0; k < pairs_.size(); ++k) {
    // enters_ is in ascending order, so one cursor finds the new pairs, which get no stay in the
    // step they enter. Sleeping pairs get no stay either, but they remain listed and so do not
    // exit.
    if (e < enters_.size() && enters_[e] == k) {
      ++e;
      continue;
    }
    if (!pairs_[k].asleep) stays_.push_back(k);
  }

  // The lists do not change while messages go out: a forgotten pair is only
  // marked, and dropped before the next step.
  for (size_t e : exits_) {
    // An exit's references were not moved: its pair did not go on.
    Deliver(Phase::Exit, oldPairs_[e], oldContacts_);
  }
  for (size_t k : enters_) Deliver(Phase::Enter, pairs_[k], contacts_);
  for (size_t k : stays_) Deliver(Phase::Stay, pairs_[k], contacts_);
}

void ContactTracker::Deliver(Phase phase, const Pair& p, const std::vector<Contact>& contacts) {
  // Asked before each message: both colliders must exist, still take part in physics and not have
  // been forgotten since the lists were built. This also holds back exits for a collider disabled
  // by an earlier handler.
  auto valid = [this, &p] { return p.a && p.b && p.a->state_ && p.b->state_ && !Forgotten(p); };
  if (!valid()) return;

  const hooks::Mask hook = p.trigger ? (phase == Phase::Enter  ? hooks::kTriggerEnter
                                        : phase == Phase::Stay ? hooks::kTriggerStay
                                                               : hooks::kTriggerExit)
                                     : (phase == Phase::Enter  ? hooks::kCollisionEnter
                                        : phase == Phase::Stay ? hooks::kCollisionStay
                                                               : hooks::kCollisionExit);
  // Nobody on either side listens: nothing to walk.
  if (!((Listening(p.a.get()) | Listening(p.b.get())) & hook)) return;

  if (p.trigger) {
    const char* name = phase == Phase::Enter ? "OnTriggerEnter" : phase == Phase::Stay ? "OnTriggerStay" : "OnTriggerExit";
    // Tells the objects of `self` about `other`. It is called once each way, and the second call
    // checks again because the first may have run handlers.
    auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
      if (!valid()) return;
      auto [g1, g2] = Targets(self.get());
      auto call = [&](Behaviour& b) {
        Collider& o = *other.get();
        if (phase == Phase::Enter)
          b.OnTriggerEnter(o);
        else if (phase == Phase::Stay)
          b.OnTriggerStay(o);
        else
          b.OnTriggerExit(o);
      };
      Send(g1, hook, name, valid, call);
      if (g2) Send(g2, hook, name, valid, call);
    };
    side(p.a, p.b);
    side(p.b, p.a);
    return;
  }

  const char* name = phase == Phase::Enter ? "OnCollisionEnter" : phase == Phase::Stay ? "OnCollisionStay" : "OnCollisionExit";
  auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other, float sign) {
    if (!valid()) return;
    Collider* me = self.get();
    auto [g1, g2] = Targets(me);
    // Built for the first receiver only: most objects have none.
    Collision c;
    // Both targets of this side share the one Collision, filled in when the first behaviour is
    // called.
    bool built = false;
    auto call = [&](Behaviour& b) {
      if (!built) {
        built = true;
        Collider* you = other.get();
        Rigidbody* myBody = me->state_->body;
        Rigidbody* yourBody = you->state_->body;
        c.thisCollider = me;
        c.collider = you;
        c.rigidbody = yourBody;
        c.gameObject = yourBody ? yourBody->gameObject() : you->gameObject();
        c.transform = c.gameObject->transform();
        // As seen by the receiver: 3 along x against -1 gives 4, and the other side gets -4.
        c.relativeVelocity = VelocityOf(me, myBody) - VelocityOf(you, yourBody);
        if (phase != Phase::Exit)
          for (int k = 0; k < p.contactCount; ++k) {
            const Contact& ct = contacts[static_cast<size_t>(p.firstContact + k)];
            c.contacts.push_back({ct.point, ct.normal * sign, ct.separation, me, you});
          }
      }
      if (phase == Phase::Enter)
        b.OnCollisionEnter(c);
      else if (phase == Phase::Stay)
        b.OnCollisionStay(c);
      else
        b.OnCollisionExit(c);
    };
    Send(g1, hook, name, valid, call);
    if (g2) Send(g2, hook, name, valid, call);
  };
  // Stored normals point from b to a, which is what a expects; b gets them negated.
  side(p.a, p.b, 1.f);
  side(p.b, p.a, -1.f);
}

}  // namespace engine
