/*
 * Keeps a Bullet world in step with colliders, rigid bodies and transforms, and advances it once
 * per fixed step. Registration and edits mark state dirty; Sync later turns it into Bullet
 * objects, either one object per collider or a compound inside a simulated body. Step then applies
 * pending forces, decides which standalone objects sleep, simulates, writes poses back and lets
 * the tracker send messages, in that order. The user pointer of each Bullet object leads to an
 * ObjectInfo, which the pair filter and Resolve read. The world owns the state objects, and
 * colliders and bodies hold pointers that are cleared on removal.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr const char* kSystem = "engine.physics";
constexpr float kFriction = 0.6f;

std::unique_ptr<PhysicsWorld>& Instance() {
  static std::unique_ptr<PhysicsWorld> w;
  return w;
}

ObjectInfo* InfoOf(const btCollisionObject* o) { return PhysicsWorld::InfoOf(o); }

// Broadphase pairs pass only when PairAllowed says so; pairs are re-checked
// by refreshing a proxy whenever a rule that concerns it changes.
struct Filter : btOverlapFilterCallback {
  explicit Filter(PhysicsWorld* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* i0 = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* i1 = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    return i0 && i1 && world->PairAllowed(*i0, *i1);
  }
  PhysicsWorld* world;
};

// Per-part check inside a dynamic body's compound; query shapes carry no state.
bool ChildShapesAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* w = PhysicsWorld::Current();
  auto* c0 = static_cast<ColliderState*>(s0->getUserPointer());
  auto* c1 = static_cast<ColliderState*>(s1->getUserPointer());
  if (!w || !c0 || !c1) return true;
  return w->PartsAllowed(*c0, *c1);
}

}  // namespace

// Scales the local center, then rotates and moves it. Center (1, 0, 0) with scale 2, a 90 degree
// turn about y and position (5, 0, 0) puts the shape at (5, 0, -2). The scale itself is left out
// of the result because CreateShape bakes it into the shape.
btTransform PhysicsWorld::ShapeTransform(const ColliderState& s) {
  const glm::vec3 c = s.collider->LocalCenter();
  return bt::ToBt(s.pose.position + s.pose.rotation * (s.pose.scale * c), s.pose.rotation);
}

// Collects the parents up to the root, then composes from the root down. Scale is carried per
// axis, without shear: a parent at x = 10 with scale 2 and a child at local x = 3 give x = 16. At
// most 64 levels, counted from t upwards, take part.
Pose WorldPose(const Transform* t) {
  const Transform* chain[64];
  int n = 0;
  for (const Transform* p = t; p && n < 64; p = p->parent()) chain[n++] = p;
  Pose pose;
  for (int i = n - 1; i >= 0; --i) {
    const Transform* c = chain[i];
    pose.position += pose.rotation * (pose.scale * c->localPosition());
    pose.rotation = pose.rotation * c->localRotation();
    pose.scale *= c->localScale();
  }
  return pose;
}

PhysicsWorld& PhysicsWorld::Get() {
  auto& w = Instance();
  if (!w) {
    w.reset(new PhysicsWorld());
    // The step finds the world through Current rather than Get, so it does nothing, instead of
    // creating a new world, once shutdown has reset it.
    Application::AddSystem(FramePhase::FixedStep, kSystem, [] {
      if (auto* p = Current()) p->Step(Time::fixedDeltaTime());
    });
    Application::OnShutdown(kSystem, [] { Instance().reset(); });
  }
  return *w;
}

PhysicsWorld* PhysicsWorld::Current() { return Instance().get(); }

// Bullet keeps plain pointers to these parts, so each one is built before the object that uses it.
PhysicsWorld::PhysicsWorld() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  filter_ = std::make_unique<Filter>(this);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(bt::ToBt(gravity_));
  // Static colliders sleep; their bounds are updated when they move.
  world_->setForceUpdateAllAabbs(false);
  for (auto& row : layerMatrix_) row = 0xffffffffu;
  // These callbacks are globals in Bullet, not members of a world, so ChildShapesAllowed looks its
  // world up through Current and the destructor clears them.
  gCompoundChildShapePairCallback = &ChildShapesAllowed;
  gCompoundCompoundChildShapePairCallback = &ChildShapesAllowed;
}

// Objects leave the Bullet world before their states are freed. Clearing the back pointers lets
// colliders and bodies that outlive this world count as unregistered, so Add and AddBody accept
// them again.
PhysicsWorld::~PhysicsWorld() {
  for (auto& b : bodies_) {
    if (b->body) world_->removeRigidBody(b->body.get());
    b->rb->state_ = nullptr;
  }
  for (auto& s : colliders_) {
    if (s->object) world_->removeCollisionObject(s->object.get());
    s->collider->state_ = nullptr;
  }
  bodies_.clear();
  colliders_.clear();
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
}

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
  if (c->state_) return;
  // Each state is allocated on its own, so its address holds while the vector grows; state_, the
  // user pointers and the parts lists depend on that.
  auto* s = colliders_.emplace_back(std::make_unique<ColliderState>()).get();
  s->collider = c;
  s->id = c->GetInstanceID();
  c->state_ = s;
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
  ColliderState* s = c->state_;
  if (!s) return;
  tracker_.Forget(s->id);
  RemoveStandalone(*s);
  BodyState* owner = s->compoundOf;
  // The compound still points at this collider's shape: take the body out now
  // and rebuild it at the next sync.
  if (owner) {
    std::erase(owner->parts, s);
    RemoveBodyObject(*owner);
    owner->dirty = true;
  }
  c->state_ = nullptr;
  // Frees the state and its shape, so it has to come after the standalone object and the compound
  // have let go of them.
  std::erase_if(colliders_, [s](const auto& p) { return p.get() == s; });
  structureDirty_ = true;
}

void PhysicsWorld::MarkDirty(Collider* c, bool shape) {
  ColliderState* s = c->state_;
  if (!s) return;
  s->dirty = true;
  // Without this, Place keeps the existing shape unless the scale has changed.
  if (shape) s->shapeDirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  if (rb->state_) return;
  auto* b = bodies_.emplace_back(std::make_unique<BodyState>()).get();
  b->rb = rb;
  b->id = rb->GetInstanceID();
  rb->state_ = b;
  // Colliders below may now belong to this body instead of one higher up or none; placing them
  // again makes them look for their body anew.
  for (auto* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
    if (c->state_) c->state_->dirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
  BodyState* b = rb->state_;
  if (!b) return;
  // Goes first, while b still exists: it saves the velocities into rb and marks the compound's
  // parts dirty. The loop after it also catches triggers and other standalone colliders, which are
  // linked through s->body alone.
  RemoveBodyObject(*b);
  for (auto& s : colliders_)
    if (s->body == rb) {
      s->body = nullptr;
      s->dirty = true;
    }
  rb->state_ = nullptr;
  std::erase_if(bodies_, [b](const auto& p) { return p.get() == b; });
  structureDirty_ = true;
}

void PhysicsWorld::MarkBodyDirty(Rigidbody* rb, bool withColliders) {
  BodyState* b = rb->state_;
  if (!b) return;
  b->dirty = true;
  // Needed for a change that moves colliders between the compound and objects of their own, as
  // Place decides from isKinematic.
  if (withColliders)
    for (auto& s : colliders_)
      if (s->body == rb) s->dirty = true;
  structureDirty_ = true;
}

// ---- rules ----

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (layerMatrix_[a] & (1u << static_cast<unsigned>(b))) != 0;
}

// True when at least one layer of A collides with one of B. With A = 1 (layer 0) and B = 48
// (layers 4 and 5), turning off 0 against 4 still leaves 0 against 5, so the objects pass here and
// PartsAllowed decides for each part.
bool PhysicsWorld::LayerBitsCollide(int bitsA, int bitsB) const {
  const auto b = static_cast<uint32_t>(bitsB);
  for (unsigned l = 0; l < 32; ++l)
    if ((static_cast<uint32_t>(bitsA) & (1u << l)) && (layerMatrix_[l] & b)) return true;
  return false;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  const uint32_t ba = 1u << static_cast<unsigned>(a), bb = 1u << static_cast<unsigned>(b);
  // Both rows change so that the matrix stays symmetric; LayerBitsCollide reads only the rows of
  // its first argument.
  if (collide) {
    layerMatrix_[a] |= bb;
    layerMatrix_[b] |= ba;
  } else {
    layerMatrix_[a] &= ~bb;
    layerMatrix_[b] &= ~ba;
  }
  auto& objs = world_->getCollisionObjectArray();
  // The filter runs when a pair is formed, so existing pairs must be dropped and found again for
  // the new rule to reach them.
  for (int i = 0; i < objs.size(); ++i) world_->refreshBroadphaseProxy(objs[i]);
  for (auto& s : colliders_) s->wakeForStep = true;
}

bool PhysicsWorld::IsIgnored(uint64_t a, uint64_t b) const {
  if (ignored_.empty()) return false;
  // Pairs are stored with the lower id first, so (7, 3) and (3, 7) find the same entry.
  return ignored_.count({std::min(a, b), std::max(a, b)}) != 0;
}

void PhysicsWorld::SetIgnore(const Collider* a, const Collider* b, bool ignore) {
  const uint64_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
  const std::pair<uint64_t, uint64_t> key{std::min(ia, ib), std::max(ia, ib)};
  const bool had = ignored_.count(key) != 0;
  if (had == ignore) return;
  if (ignore)
    ignored_.insert(key);
  else
    ignored_.erase(key);
  // One side is enough, because refreshing its proxy forms all of its pairs again, the one with b
  // included.
  if (a->state_) RefreshProxy(*a->state_);
}

void PhysicsWorld::ForgetIgnores(uint64_t id) {
  std::erase_if(ignored_, [id](const auto& k) { return k.first == id || k.second == id; });
}

void PhysicsWorld::RefreshProxy(ColliderState& s) {
  // A pair let through again is tested even if both sides sleep.
  s.wakeForStep = true;
  if (s.object)
    world_->refreshBroadphaseProxy(s.object.get());
  else if (s.compoundOf && s.compoundOf->body)
    world_->refreshBroadphaseProxy(s.compoundOf->body.get());
}

bool PhysicsWorld::PairAllowed(const ObjectInfo& a, const ObjectInfo& b) const {
  // A bodyId of 0 means no body. Otherwise equal ids keep a body's compound from pairing with its
  // own triggers and concave colliders.
  if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;
  if (!a.moving && !b.moving) return false;
  // Two solid objects that are not simulated have nothing to resolve, so a kinematic collider
  // pairs with a static one only when either is a trigger.
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  if (!LayerBitsCollide(a.layerBits, b.layerBits)) return false;
  // A compound stands for several colliders, so ignored pairs that involve one are left to
  // PartsAllowed. The casts hold because isBody is false on both sides.
  if (!a.isBody && !b.isBody &&
      IsIgnored(static_cast<const ColliderState&>(a).id, static_cast<const ColliderState&>(b).id))
    return false;
  return true;
}

bool PhysicsWorld::PartsAllowed(const ColliderState& a, const ColliderState& b) const {
  if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;
  return LayersCollide(a.layer, b.layer) && !IsIgnored(a.id, b.id);
}

// ---- structure ----

Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
  // The nearest active, enabled and registered body wins, starting at the collider's own object. A
  // disabled one is passed over, so the collider can attach to one higher up.
  for (Transform* t = c->transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled() && rb->state_)
      return rb;
  return nullptr;
}

void PhysicsWorld::RemoveStandalone(ColliderState& s) {
  if (!s.object) return;
  world_->removeCollisionObject(s.object.get());
  s.object.reset();
}

void PhysicsWorld::RemoveBodyObject(BodyState& b) {
  if (b.body) {
    Rigidbody* rb = b.rb;
    // The velocities are saved into rb before the body is destroyed, and RebuildBody hands them to
    // the next one. A body that has become kinematic keeps none.
    if (rb->isKinematic_) {
      rb->velocity_ = glm::vec3(0.f);
      rb->angularVelocity_ = glm::vec3(0.f);
    } else {
      rb->velocity_ = bt::ToGlm(b.body->getLinearVelocity());
      rb->angularVelocity_ = bt::ToGlm(b.body->getAngularVelocity());
    }
    world_->removeRigidBody(b.body.get());
    b.body.reset();
  }
  b.compound.reset();
  // The parts lose their link to the compound and are marked dirty, so the next SyncStructure
  // places each of them again.
  for (auto* s : b.parts) {
    s->compoundOf = nullptr;
    s->dirty = true;
  }
  b.parts.clear();
  b.isBody = false;
  structureDirty_ = true;
}

// Reads the collider's settings afresh and gives it either a Bullet object of its own or a link to
// a body's compound. A collider whose CreateShape returns null stays registered but has no object
// in the world.
void PhysicsWorld::Place(ColliderState& s) {
  s.dirty = false;
  Collider* c = s.collider;
  // The old object goes first because it points at the shape that may be replaced below.
  RemoveStandalone(s);
  s.compoundOf = nullptr;
  s.body = FindBody(c);
  s.layer = c->gameObject()->layer;
  s.layerBits = LayerMask::Bit(s.layer);
  s.trigger = c->isTrigger();
  s.bodyId = s.body ? s.body->GetInstanceID() : 0;
  s.moving = s.body != nullptr || c->IsController();
  s.dynamic = false;
  s.isBody = false;
  s.transform = c->transform();
  s.gameObject = c->gameObject();
  // Noted here so that SyncCollider does not take the pose read below for a new move.
  s.seenChange = s.transform->changeCount();
  s.controller = c->IsController();
  s.wakeForStep = true;
  s.pose = WorldPose(c->transform());
  if (s.shapeDirty || s.pose.scale != s.shapeScale) {
    s.shape = c->CreateShape(s.pose.scale);
    s.shapeScale = s.pose.scale;
    s.shapeDirty = false;
    if (s.shape) s.shape->setUserPointer(&s);
  }
  if (!s.shape) return;

  BodyState* target = nullptr;
  // Triggers, controllers and concave meshes on a dynamic body stay out of its compound and become
  // kinematic objects that follow the transform. On a kinematic body every collider takes that
  // path.
  if (s.body && !s.body->isKinematic() && !s.trigger && !c->IsController() && c->CanBeDynamic())
    target = s.body->state_;
  if (target) {
    // Only the link is set here; RebuildBody gathers the parts by it once the colliders are
    // placed.
    s.compoundOf = target;
    if (!target->dirty) {
      // The body has to be rebuilt with this part; its other parts are placed again.
      RemoveBodyObject(*target);
      target->dirty = true;
      s.compoundOf = target;
    }
    return;
  }

  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(s.shape.get());
  obj->setWorldTransform(ShapeTransform(s));
  obj->setFriction(kFriction);
  // The pointer passes through void*, so it is cast to the type InfoOf reads back; a base pointer
  // need not equal the derived one.
  obj->setUserPointer(static_cast<ObjectInfo*>(&s));
  int flags = obj->getCollisionFlags();
  if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= s.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  obj->setCollisionFlags(flags);
  // Tested in the next step; after that only when moved (controllers always).
  obj->forceActivationState(s.controller ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  s.awake = true;
  world_->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  s.object = std::move(obj);
}

void PhysicsWorld::RebuildBody(BodyState& b) {
  b.dirty = false;
  if (b.body) RemoveBodyObject(b);
  Rigidbody* rb = b.rb;
  // A kinematic body gets no btRigidBody, since its colliders are objects of their own.
  if (rb->isKinematic()) return;
  for (auto& s : colliders_)
    if (s->compoundOf == &b) b.parts.push_back(s.get());
  b.pose = WorldPose(rb->transform());
  // The child shapes already contain their scale, so the body's frame has none. For an unrotated
  // body at x = 10, a part at x = 12 gets the child offset 2.
  b.pose.scale = glm::vec3(1.f);
  const btTransform bodyTr = bt::ToBt(b.pose.position, b.pose.rotation);
  const btTransform inv = bodyTr.inverse();
  b.layerBits = 0;
  btCollisionShape* shape = nullptr;
  // A body without colliders still has to fall and take forces, so it gets a small sphere. Its
  // layerBits stay 0, which makes LayerBitsCollide refuse every pair.
  if (b.parts.empty()) {
    if (!b.empty) b.empty = std::make_unique<btSphereShape>(0.05f);
    shape = b.empty.get();
  } else {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    // Children are added in the order of parts, so a child index reported by Bullet is also an
    // index into parts, which Resolve relies on.
    for (auto* s : b.parts) {
      b.compound->addChildShape(inv * ShapeTransform(*s), s->shape.get());
      b.layerBits |= s->layerBits;
    }
    shape = b.compound.get();
  }
  // Bullet treats a mass of 0 as static, so the mass is kept above it.
  const float mass = std::max(rb->mass_, 1e-4f);
  btVector3 inertia(1, 1, 1);
  if (!b.parts.empty()) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = bodyTr;
  info.m_friction = kFriction;
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(static_cast<ObjectInfo*>(&b));
  b.isBody = true;
  b.moving = true;
  b.dynamic = true;
  b.trigger = false;
  b.bodyId = b.id;
  world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Comes after addRigidBody, which gives the body the world's gravity and would undo a gravity
  // set before it.
  ApplyBodySettings(b);
  b.body->setLinearVelocity(bt::ToBt(rb->velocity_));
  b.body->setAngularVelocity(bt::ToBt(rb->angularVelocity_));
}

void PhysicsWorld::ApplyBodySettings(BodyState& b) {
  if (!b.body) return;
  Rigidbody* rb = b.rb;
  btRigidBody& body = *b.body;
  const float mass = std::max(rb->mass_, 1e-4f);
  btVector3 inertia(1, 1, 1);
  if (!b.parts.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  // Bullet multiplies the velocity by (1 - damping)^dt, so this damping yields exp(-drag * dt). A
  // drag of 2 gives a damping of about 0.865 and, over 0.02 s, a factor of about 0.961.
  body.setDamping(1.f - std::exp(-std::max(rb->drag_, 0.f)), 1.f - std::exp(-std::max(rb->angularDrag_, 0.f)));
  if (rb->useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(bt::ToBt(gravity_));
  } else {
    // Without the flag, a later setGravity on the world would give the body gravity again.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  using C = RigidbodyConstraints;
  const C k = rb->constraints_;
  body.setLinearFactor(btVector3(HasConstraint(k, C::FreezePositionX) ? 0.f : 1.f,
                                 HasConstraint(k, C::FreezePositionY) ? 0.f : 1.f,
                                 HasConstraint(k, C::FreezePositionZ) ? 0.f : 1.f));
  body.setAngularFactor(btVector3(HasConstraint(k, C::FreezeRotationX) ? 0.f : 1.f,
                                  HasConstraint(k, C::FreezeRotationY) ? 0.f : 1.f,
                                  HasConstraint(k, C::FreezeRotationZ) ? 0.f : 1.f));
  if (rb->sleepThreshold_ <= 0.f) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // DISABLE_DEACTIVATION can remain from an earlier threshold of 0, and the plain setter does
    // not replace it, so the state is forced.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    // The threshold is kinetic energy per unit of mass, v * v / 2: a value of 0.005 gives a speed
    // of 0.1.
    const float v = std::sqrt(2.f * rb->sleepThreshold_);
    body.setSleepingThresholds(v, v);
  }
}

void PhysicsWorld::SyncStructure() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  // Bodies with a dirty part come apart before anything is placed, because Place may free a shape
  // that the compound still points at. Rebuilding comes last, when the compoundOf links are
  // complete.
  for (auto& s : colliders_)
    if (s->dirty && s->compoundOf) s->compoundOf->dirty = true;
  for (auto& b : bodies_)
    if (b->dirty) RemoveBodyObject(*b);
  // Placing may take bodies apart again, which asks for their parts to be
  // placed once more; it settles within a few passes.
  for (int pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (size_t i = 0; i < colliders_.size(); ++i)
      if (colliders_[i]->dirty) {
        any = true;
        Place(*colliders_[i]);
      }
    if (!any) break;
  }
  for (auto& b : bodies_)
    if (b->dirty) RebuildBody(*b);
  // RemoveBodyObject raises the flag during the work above, so without this the next call would go
  // through all of it again.
  structureDirty_ = false;
}

// ---- transforms ----

void PhysicsWorld::SyncCollider(ColliderState& s) {
  if (!s.object) return;
  const uint32_t change = s.transform->changeCount();
  if (change == s.seenChange) return;
  s.seenChange = change;
  Pose p = WorldPose(s.transform);
  // A new scale needs a new shape, which is left to the second SyncStructure call in Sync.
  if (p.scale != s.shapeScale) {
    s.dirty = s.shapeDirty = true;
    structureDirty_ = true;
    return;
  }
  // The count can change while the world pose stays the same; the object is then not woken.
  if (p == s.pose) return;
  s.pose = p;
  s.wakeForStep = true;
  s.object->setWorldTransform(ShapeTransform(s));
  world_->updateSingleAabb(s.object.get());
}

void PhysicsWorld::SyncTransforms() {
  for (auto& s : colliders_) {
    // The layer is a plain field, so it is compared at each sync. A new one goes through Place,
    // which also updates layerBits.
    if (s->gameObject->layer != s->layer) {
      s->dirty = true;
      structureDirty_ = true;
      continue;
    }
    SyncCollider(*s);
  }
  for (auto& b : bodies_) {
    if (!b->body) continue;
    const uint32_t change = b->rb->transform()->changeCount();
    if (change == b->seenChange) continue;
    b->seenChange = change;
    Pose p = WorldPose(b->rb->transform());
    if (p.position == b->pose.position && p.rotation == b->pose.rotation) continue;
    // Set from outside: teleport.
    b->pose.position = p.position;
    b->pose.rotation = p.rotation;
    const btTransform tr = bt::ToBt(p.position, p.rotation);
    b->body->setWorldTransform(tr);
    b->body->setInterpolationWorldTransform(tr);
    b->body->activate(true);
    world_->updateSingleAabb(b->body.get());
  }
}

// The first pass creates the objects that SyncTransforms moves; the second handles what
// SyncTransforms marked dirty, such as a new scale or layer.
void PhysicsWorld::Sync() {
  SyncStructure();
  SyncTransforms();
  SyncStructure();
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  gravity_ = g;
  world_->setGravity(bt::ToBt(g));
  // The world's own setGravity passes over sleeping bodies, so each body that uses gravity is also
  // set here.
  for (auto& b : bodies_)
    if (b->body && b->rb->useGravity_) b->body->setGravity(bt::ToBt(g));
}

// ---- step ----

void PhysicsWorld::ApplyForces() {
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb;
    if (b->body) {
      btRigidBody& body = *b->body;
      bool push = false;
      if (rb->pendingDeltaV_ != glm::vec3(0.f)) {
        // A pending velocity change takes effect at once, while a pending force is integrated over
        // the step. The linear factor keeps frozen axes out of it.
        body.setLinearVelocity(body.getLinearVelocity() + bt::ToBt(rb->pendingDeltaV_) * body.getLinearFactor());
        push = true;
      }
      if (rb->pendingDeltaW_ != glm::vec3(0.f)) {
        body.setAngularVelocity(body.getAngularVelocity() + bt::ToBt(rb->pendingDeltaW_) * body.getAngularFactor());
        push = true;
      }
      if (rb->pendingForce_ != glm::vec3(0.f)) {
        body.applyCentralForce(bt::ToBt(rb->pendingForce_));
        push = true;
      }
      if (rb->pendingTorque_ != glm::vec3(0.f)) {
        body.applyTorque(bt::ToBt(rb->pendingTorque_));
        push = true;
      }
      // A sleeping body is not integrated, so a push has to wake it.
      if (push) body.activate(true);
      // A push in the same step wins over a request to sleep.
      if (rb->sleepRequested_ && !push) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        if (body.getActivationState() != DISABLE_DEACTIVATION) body.setActivationState(ISLAND_SLEEPING);
      }
    }
    // Cleared even without a Bullet body, so what was queued while kinematic does not go off
    // later.
    rb->pendingForce_ = rb->pendingTorque_ = rb->pendingDeltaV_ = rb->pendingDeltaW_ = glm::vec3(0.f);
    rb->sleepRequested_ = false;
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& b : bodies_) {
    if (!b->body || !b->body->isActive()) continue;
    const btTransform& tr = b->body->getWorldTransform();
    const glm::vec3 p = bt::ToGlm(tr.getOrigin());
    const glm::quat q = glm::normalize(bt::ToGlm(tr.getRotation()));
    if (p == b->pose.position && q == b->pose.rotation) continue;
    Transform* t = b->rb->transform();
    t->SetPositionAndRotation(p, q);
    // Storing the new count keeps the next SyncTransforms from taking this move for a teleport.
    b->seenChange = t->changeCount();
    // Converting to local values and back can round, so the pose is stored as WorldPose returns
    // it, which is what SyncTransforms compares with.
    const Pose now = WorldPose(t);
    b->pose.position = now.position;
    b->pose.rotation = now.rotation;
  }
}

// A standalone object is active only in a step before which something set wakeForStep. Moved
// before step 5, it is tested in step 5 and put to sleep before step 6 unless it moved again.
// Controllers are skipped because they stay active.
void PhysicsWorld::ApplySleep() {
  for (auto& s : colliders_) {
    if (!s->object || s->controller) continue;
    const bool wake = s->wakeForStep;
    s->wakeForStep = false;
    if (wake == s->awake) continue;
    s->awake = wake;
    s->object->forceActivationState(wake ? ACTIVE_TAG : ISLAND_SLEEPING);
  }
  // Read before the step: a body that falls asleep in it was still tested.
  for (auto& b : bodies_) b->awake = b->body && b->body->isActive();
}

void PhysicsWorld::Step(float dt) {
  Sync();
  ApplyForces();
  ApplySleep();
  // With 0 substeps Bullet advances once by the whole dt and carries no time over to the next
  // call.
  world_->stepSimulation(dt, 0, dt);
  WriteBack();
  // Runs last, so handlers see the transforms that this step has written.
  tracker_.Update(*this);
}

// A standalone object is its own collider whatever the index, which for a mesh may be a triangle
// number. For a body the index picks the part; one outside the list falls back to the first part,
// and a body without parts gives null.
ColliderState* PhysicsWorld::Resolve(const btCollisionObject* o, int childIndex) {
  ObjectInfo* info = InfoOf(o);
  if (!info) return nullptr;
  if (!info->isBody) return static_cast<ColliderState*>(info);
  auto* b = static_cast<BodyState*>(info);
  if (b->parts.empty()) return nullptr;
  if (childIndex >= 0 && childIndex < static_cast<int>(b->parts.size())) return b->parts[static_cast<size_t>(childIndex)];
  return b->parts.front();
}

}  // namespace engine
