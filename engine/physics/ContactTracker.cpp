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
namespace {
glm::vec3 VelocityOf(Collider* c, Rigidbody* rb) {
  if (rb) return rb->velocity();
  if (auto* cc = dynamic_cast<CharacterController*>(c)) return cc->velocity();
  return glm::vec3(0.f);
}
}  // namespace

void ContactTracker::Send(GameObject* target, const char* hook, const std::function<bool()>& stillValid,
                          const std::function<void(Behaviour&)>& call) {
  if (!target) return;
  // Gathered first: handlers may add or remove components.
  constexpr int kInline = 8;
  Ref<Behaviour> inlineRefs[kInline];
  std::vector<Ref<Behaviour>> moreRefs;
  int n = 0;
  for (auto& c : target->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      if (n < kInline)
        inlineRefs[n++] = b;
      else
        moreRefs.emplace_back(b);
    }
  auto deliver = [&](const Ref<Behaviour>& r) {
    if (!stillValid()) return false;
    Behaviour* b = r.get();
    if (b && b->isActiveAndEnabled() && !b->IsDestroyPending()) SafeCall(b, hook, [&] { call(*b); });
    return true;
  };
  for (int i = 0; i < n; ++i)
    if (!deliver(inlineRefs[i])) return;
  for (auto& r : moreRefs)
    if (!deliver(r)) return;
}

void ContactTracker::Forget(uint64_t id) {
  std::erase_if(pairs_, [id](const Pair& p) { return p.key.a == id || p.key.b == id; });
}

const ContactTracker::Pair* ContactTracker::Find(const Key& k) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), k, [](const Pair& p, const Key& key) { return p.key < key; });
  return it != pairs_.end() && it->key == k ? &*it : nullptr;
}

void ContactTracker::Update(PhysicsWorld& world) {
  // This step's points, one entry per run of points of the same pair.
  raw_.clear();
  rawContacts_.clear();
  btDispatcher& d = *world.world().getDispatcher();
  const int manifolds = d.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderState* s0 = PhysicsWorld::Resolve(m->getBody0(), pt.m_index0);
      ColliderState* s1 = PhysicsWorld::Resolve(m->getBody1(), pt.m_index1);
      if (!s0 || !s1 || s0 == s1) continue;
      const bool trigger = s0->trigger || s1->trigger;
      // Triggers need real overlap; solid pairs keep Bullet's contact margin,
      // which keeps resting contacts from flickering.
      if (trigger && pt.getDistance() >= 0.f) continue;
      const bool swap = s0->id > s1->id;
      const Key key{swap ? s1->id : s0->id, swap ? s0->id : s1->id};
      if (raw_.empty() || raw_.back().key != key) {
        Pair& p = raw_.emplace_back();
        p.key = key;
        p.a = swap ? s1->collider : s0->collider;
        p.b = swap ? s0->collider : s1->collider;
        p.trigger = trigger;
        p.firstContact = static_cast<int>(rawContacts_.size());
      }
      if (!trigger) {
        const glm::vec3 nB = bt::ToGlm(pt.m_normalWorldOnB);  // from body1 towards body0
        const glm::vec3 point = (bt::ToGlm(pt.getPositionWorldOnA()) + bt::ToGlm(pt.getPositionWorldOnB())) * 0.5f;
        rawContacts_.push_back({point, swap ? -nB : nB, pt.getDistance()});
        raw_.back().contactCount++;
      }
    }
  }
  std::stable_sort(raw_.begin(), raw_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

  // One entry per pair, its points together (several manifolds or parts merge).
  std::swap(oldPairs_, pairs_);
  std::swap(oldContacts_, contacts_);
  pairs_.clear();
  contacts_.clear();
  for (const Pair& r : raw_) {
    if (pairs_.empty() || pairs_.back().key != r.key) {
      Pair& p = pairs_.emplace_back(r);
      p.firstContact = static_cast<int>(contacts_.size());
      p.contactCount = 0;
    }
    Pair& p = pairs_.back();
    for (int c = 0; c < r.contactCount && p.contactCount < kMaxContacts; ++c, ++p.contactCount)
      contacts_.push_back(rawContacts_[static_cast<size_t>(r.firstContact + c)]);
  }

  std::vector<size_t> exits;
  std::vector<Key> enters, stays;
  size_t i = 0, j = 0;
  while (i < oldPairs_.size() || j < pairs_.size()) {
    if (j == pairs_.size() || (i < oldPairs_.size() && oldPairs_[i].key < pairs_[j].key)) {
      exits.push_back(i++);
    } else if (i == oldPairs_.size() || pairs_[j].key < oldPairs_[i].key) {
      enters.push_back(pairs_[j++].key);
    } else {
      stays.push_back(pairs_[j++].key);
      ++i;
    }
  }
  for (size_t e : exits) Deliver(Phase::Exit, oldPairs_[e], oldContacts_);
  // Handlers may forget pairs: look each one up again and deliver a copy.
  for (const Key& k : enters)
    if (const Pair* p = Find(k)) Deliver(Phase::Enter, Pair(*p), contacts_);
  for (const Key& k : stays)
    if (const Pair* p = Find(k)) Deliver(Phase::Stay, Pair(*p), contacts_);
}

void ContactTracker::Deliver(Phase phase, const Pair& p, const std::vector<Contact>& contacts) {
  auto valid = [&p] { return p.a && p.b && p.a->state_ && p.b->state_; };
  if (!valid()) return;

  auto targets = [](Collider* c) {
    std::pair<GameObject*, GameObject*> t{c->gameObject(), nullptr};
    Rigidbody* rb = c->state_ ? c->state_->body : nullptr;
    if (rb && rb->gameObject() != c->gameObject()) t.second = rb->gameObject();
    return t;
  };

  if (p.trigger) {
    const char* hook = phase == Phase::Enter ? "OnTriggerEnter" : phase == Phase::Stay ? "OnTriggerStay" : "OnTriggerExit";
    auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
      if (!valid()) return;
      auto [g1, g2] = targets(self.get());
      auto call = [&](Behaviour& b) {
        Collider& o = *other.get();
        if (phase == Phase::Enter)
          b.OnTriggerEnter(o);
        else if (phase == Phase::Stay)
          b.OnTriggerStay(o);
        else
          b.OnTriggerExit(o);
      };
      Send(g1, hook, valid, call);
      if (g2) Send(g2, hook, valid, call);
    };
    side(p.a, p.b);
    side(p.b, p.a);
    return;
  }

  const char* hook = phase == Phase::Enter ? "OnCollisionEnter" : phase == Phase::Stay ? "OnCollisionStay" : "OnCollisionExit";
  auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other, float sign) {
    if (!valid()) return;
    Collider* me = self.get();
    auto [g1, g2] = targets(me);
    // Built for the first receiver only: most objects have none.
    Collision c;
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
    Send(g1, hook, valid, call);
    if (g2) Send(g2, hook, valid, call);
  };
  side(p.a, p.b, 1.f);
  side(p.b, p.a, -1.f);
}

}  // namespace engine
