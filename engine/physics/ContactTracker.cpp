#include "engine/physics/ContactTracker.h"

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
  std::vector<Ref<Behaviour>> receivers;
  for (auto& c : target->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
  for (auto& r : receivers) {
    if (!stillValid()) return;
    Behaviour* b = r.get();
    if (!b || !b->isActiveAndEnabled() || b->IsDestroyPending()) continue;
    SafeCall(b, hook, [&] { call(*b); });
  }
}

void ContactTracker::Forget(uint64_t id) {
  std::erase_if(pairs_, [id](const auto& kv) { return kv.first.a == id || kv.first.b == id; });
}

void ContactTracker::Update(PhysicsWorld& world) {
  std::map<Key, Pair> now;
  btDispatcher& d = *world.world().getDispatcher();
  const int manifolds = d.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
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
      auto [it, fresh] = now.try_emplace(key);
      Pair& p = it->second;
      if (fresh) {
        p.a = swap ? s1->collider : s0->collider;
        p.b = swap ? s0->collider : s1->collider;
        p.trigger = trigger;
      }
      if (!trigger) {
        const glm::vec3 nB = bt::ToGlm(pt.m_normalWorldOnB);  // from body1 towards body0
        const glm::vec3 point = (bt::ToGlm(pt.getPositionWorldOnA()) + bt::ToGlm(pt.getPositionWorldOnB())) * 0.5f;
        p.contacts.push_back({point, swap ? -nB : nB, pt.getDistance()});
      }
    }
  }

  std::map<Key, Pair> old = std::move(pairs_);
  pairs_ = std::move(now);
  std::vector<Key> enters, stays;
  for (auto& [k, p] : pairs_) (old.count(k) ? stays : enters).push_back(k);

  for (auto& [k, p] : old)
    if (!pairs_.count(k)) Deliver(Phase::Exit, p);
  // Handlers may forget pairs: look each one up again.
  for (auto& k : enters)
    if (auto it = pairs_.find(k); it != pairs_.end()) Deliver(Phase::Enter, Pair(it->second));
  for (auto& k : stays)
    if (auto it = pairs_.find(k); it != pairs_.end()) Deliver(Phase::Stay, Pair(it->second));
}

void ContactTracker::Deliver(Phase phase, const Pair& p) {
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
    Collider* you = other.get();
    Rigidbody* myBody = me->state_->body;
    Rigidbody* yourBody = you->state_->body;
    Collision c;
    c.thisCollider = me;
    c.collider = you;
    c.rigidbody = yourBody;
    c.gameObject = yourBody ? yourBody->gameObject() : you->gameObject();
    c.transform = c.gameObject->transform();
    c.relativeVelocity = VelocityOf(me, myBody) - VelocityOf(you, yourBody);
    if (phase != Phase::Exit)
      for (auto& k : p.contacts) c.contacts.push_back({k.point, k.normal * sign, k.separation, me, you});
    auto [g1, g2] = targets(me);
    auto call = [&](Behaviour& b) {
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
