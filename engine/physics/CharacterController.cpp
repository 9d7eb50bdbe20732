/*
 * Moves an upright capsule through the Bullet world with sweep tests instead of simulated forces.
 * Move first brings the world up to date, then Recover pushes the capsule out of overlaps, and up,
 * sideways and down passes follow, all sweeping through Cast. Sweeps and overlap tests share the
 * Blocking filter, so they agree on what is solid. Flags and hits gather along the way, while the
 * transform is written once at the end. Behaviours hear of the hits only after that, because a
 * handler may destroy the controller or a collider.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr float kBackOff = 1e-3f;  // stop this short of a hit along the move
constexpr int kSlideIterations = 4;
const glm::vec3 kUp(0.f, 1.f, 0.f);

// What blocks a controller: solid colliders other than itself whose layer
// meets its own and whose pair is not ignored.
struct Blocking {
  const PhysicsWorld& world;
  const ColliderState& self;

  // Coarse test on a whole Bullet object, made before any shape test. For a body the ignore list
  // is left to Part, because a body's colliders each have their own id.
  bool Object(const btCollisionObject* o) const {
    if (o == self.object.get()) return false;
    auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
    if (!info || info->trigger) return false;
    if (!world.LayerBitsCollide(self.layerBits, info->layerBits)) return false;
    // The isBody test must come first: only an object that is not a body may be cast to
    // ColliderState here.
    if (!info->isBody && world.IsIgnored(self.id, static_cast<const ColliderState*>(info)->id)) return false;
    return true;
  }
  // Exact test on the one collider that was hit, once Resolve has found it; a null result does not
  // block.
  bool Part(const ColliderState* s) const {
    return s && s != &self && !s->trigger && world.LayersCollide(self.layer, s->layer) && !world.IsIgnored(self.id, s->id);
  }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const Blocking& b, const btVector3& dir) : blocking(b), dir(dir) {}
  // Replaces Bullet's own group and mask check, so the filter alone decides.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocking.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in m_triangleIndex. A plain convex
    // shape comes without shape info, hence -1.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* s = PhysicsWorld::Resolve(r.m_hitCollisionObject, child);
    // Returning the fraction unchanged rejects the hit without shortening the sweep, so a blocker
    // further along can still be found.
    if (!blocking.Part(s)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    // Surfaces we slide along or move away from do not block.
    if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
    // Lowering the fraction makes Bullet offer only nearer hits from here on, so the last one
    // accepted is the closest.
    m_closestHitFraction = r.m_hitFraction;
    hit = s;
    normal = n;
    point = r.m_hitPointLocal;  // world space for convex casts
    return r.m_hitFraction;
  }
  const Blocking& blocking;
  btVector3 dir;
  ColliderState* hit = nullptr;
  btVector3 normal{0, 0, 0}, point{0, 0, 0};
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const Blocking& b, const btCollisionObject* probe) : blocking(b), probe(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocking.Object(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may hand over the probe as either of the two objects; the child index and the sign of
    // the normal depend on which.
    const bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
    if (!blocking.Part(PhysicsWorld::Resolve(other->getCollisionObject(), probeFirst ? index1 : index0))) return 0;
    // Bullet's distance is negative in an overlap: -0.05 means 0.05 deep.
    const float depth = -cp.getDistance();
    if (depth <= deepest) return 0;
    deepest = depth;
    // The normal points from body B to body A.
    push = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }
  const Blocking& blocking;
  const btCollisionObject* probe;
  // Serves as both threshold and running maximum. If nothing goes deeper, `push` stays zero, which
  // tells Recover to stop.
  float deepest = 1e-4f;  // ignore grazing contacts
  btVector3 push{0, 0, 0};
};
}  // namespace

struct CharacterController::Sweep {
  float travel = 0.f;
  bool hit = false;
  glm::vec3 normal{0.f};
  glm::vec3 point{0.f};
  ColliderState* collider = nullptr;
};

// A contact kept until the end of Move. It holds a Ref because a handler for an earlier hit may
// destroy this collider. Move and Slide fill it by position, so the order of the fields matters.
struct CharacterController::Hit {
  Ref<Collider> collider;
  glm::vec3 point, normal, direction;
  float length;
};

// Defined here because the header only forward-declares btCapsuleShape, and unique_ptr needs the
// full type to delete it.
CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

void CharacterController::SetCenter(const glm::vec3& c) {
  center_ = c;
  MarkShapeDirty();
}
void CharacterController::SetRadius(float r) {
  radius_ = std::max(r, 1e-3f);
  MarkShapeDirty();
}
void CharacterController::SetHeight(float h) {
  height_ = std::max(h, 0.f);
  MarkShapeDirty();
}
// These four leave the collider's own shape alone, so nothing is marked dirty; Move reads them on
// each call.
void CharacterController::SetSlopeLimit(float d) { slopeLimit_ = std::clamp(d, 0.f, 180.f); }
void CharacterController::SetStepOffset(float h) { stepOffset_ = std::max(h, 0.f); }
void CharacterController::SetSkinWidth(float w) { skinWidth_ = std::max(w, 1e-4f); }
void CharacterController::SetMinMoveDistance(float d) { minMoveDistance_ = std::max(d, 0.f); }

// Scaled radius and the cylinder length without caps. Radius 0.5 and height 2 at scale (1, 1, 2)
// give radius 1 and cylinder 0, a sphere: the height is raised to at least one diameter.
CharacterController::Dims CharacterController::DimsFor(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const float r = radius_ * std::max(s.x, s.z);
  const float h = std::max(height_ * s.y, 2.f * r);
  return {r, h - 2.f * r};
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const glm::vec3& scale) const {
  const Dims d = DimsFor(scale);
  return std::make_unique<btCapsuleShape>(d.radius, d.cylinder);
}

// Sweeps the skin-widened capsule in a straight line. `dir` must be of unit length, and Move must
// have built sweepShape_ and checked the physics state first.
CharacterController::Sweep CharacterController::Cast(const glm::vec3& from, const glm::vec3& dir,
                                                     float distance) const {
  Sweep out;
  if (distance <= 1e-6f) return out;
  PhysicsWorld& w = PhysicsWorld::Get();
  Blocking blocking{w, *physicsState()};
  SweepCallback cb(blocking, bt::ToBt(dir));
  const btQuaternion upright(0, 0, 0, 1);
  w.world().convexSweepTest(sweepShape_.get(), btTransform(upright, bt::ToBt(from)),
                            btTransform(upright, bt::ToBt(from + dir * distance)), cb);
  if (!cb.hit) {
    out.travel = distance;
    return out;
  }
  out.hit = true;
  // Stops just short of the surface so that the next sweep does not start in contact: distance 2
  // at fraction 0.5 gives 0.999. The clamp keeps a very near hit from moving the capsule
  // backwards.
  out.travel = std::max(0.f, cb.m_closestHitFraction * distance - kBackOff);
  out.normal = bt::ToGlm(cb.normal);
  out.point = bt::ToGlm(cb.point);
  out.collider = cb.hit;
  return out;
}

// Pushes `pos` out of overlaps, the deepest contact first, in at most four rounds, since one push
// may lead into another collider. The probe has no skin, so merely being within skin width of a
// wall causes no push.
void CharacterController::Recover(glm::vec3& pos) const {
  PhysicsWorld& w = PhysicsWorld::Get();
  Blocking blocking{w, *physicsState()};
  btCollisionObject probe;
  probe.setCollisionShape(probeShape_.get());
  for (int i = 0; i < 4; ++i) {
    probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), bt::ToBt(pos)));
    PenetrationCallback cb(blocking, &probe);
    w.world().contactTest(&probe, cb);
    if (cb.push.length2() < 1e-12f) return;
    pos += bt::ToGlm(cb.push.normalized()) * (cb.deepest + kBackOff);
  }
}

void CharacterController::Slide(glm::vec3& pos, const glm::vec3& move, CollisionFlags& flags,
                                std::vector<Hit>& hits) const {
  // A normal's y is the cosine of the slope angle. With a limit of 45 degrees the bound is about
  // 0.707: a 30 degree slope (0.866) is walkable, a 60 degree one (0.5) counts as a side.
  const float cosLimit = std::cos(glm::radians(slopeLimit_));
  glm::vec3 remaining = move;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float len = glm::length(remaining);
    if (len < 1e-6f) return;
    const glm::vec3 dir = remaining / len;
    const Sweep s = Cast(pos, dir, len);
    pos += dir * s.travel;
    if (!s.hit) return;
    hits.push_back({s.collider->collider, s.point, s.normal, dir, s.travel});
    glm::vec3 n = s.normal;
    const bool walkable = n.y >= cosLimit;
    if (walkable)
      flags = flags | CollisionFlags::Below;
    else if (n.y < -0.01f)
      flags = flags | CollisionFlags::Above;
    else
      flags = flags | CollisionFlags::Sides;
    // Walls (and slopes too steep to climb) are slid along horizontally.
    if (!walkable && n.y > -0.01f) {
      // With its y kept, the normal of a steep slope would turn sideways motion into climbing.
      // Walkable slopes keep the full normal and so do carry the capsule up.
      n.y = 0.f;
      const float l = glm::length(n);
      // Nothing horizontal is left to slide along, and dividing by this length would blow up.
      if (l < 1e-4f) return;
      n /= l;
    }
    remaining = dir * (len - s.travel);
    // Removes the part that goes into the surface: (0.7, 0, 0.7) left over against a wall with
    // normal (-1, 0, 0) becomes (0, 0, 0.7).
    remaining -= n * glm::dot(remaining, n);
    // In a corner the slide can turn against the requested move; stopping here avoids bouncing
    // between two walls.
    if (glm::dot(remaining, move) <= 0.f) return;
  }
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
  if (!isActiveAndEnabled() || !physicsState()) return CollisionFlags::None;
  // flags_ is kept on purpose here, so isGrounded still gives its last answer while the velocity
  // drops to zero.
  if (glm::length(motion) < minMoveDistance_) {
    velocity_ = glm::vec3(0.f);
    return flags_;
  }
  PhysicsWorld& w = PhysicsWorld::Get();
  // New, changed or removed colliders and this controller's own transform are
  // applied now; other moved transforms at the next step or query.
  w.SyncStructure();
  // Checked again because SyncStructure may have changed the state; the passes below dereference
  // it.
  if (!physicsState() || !physicsState()->object) return CollisionFlags::None;
  w.SyncCollider(*physicsState());

  const Pose pose = WorldPose(transform());
  const Dims d = DimsFor(pose.scale);
  if (!sweepShape_ || d.radius != shapeDims_.radius || d.cylinder != shapeDims_.cylinder || skinWidth_ != shapeSkin_) {
    // The skin widens only the radius, which grows the capsule by that much in every direction:
    // 0.5 with skin 0.08 sweeps as 0.58.
    sweepShape_ = std::make_unique<btCapsuleShape>(d.radius + skinWidth_, d.cylinder);
    probeShape_ = std::make_unique<btCapsuleShape>(d.radius, d.cylinder);
    shapeDims_ = d;
    shapeSkin_ = skinWidth_;
  }

  // The passes move the capsule's centre, not the object's origin.
  const glm::vec3 start = pose.position + pose.rotation * (pose.scale * center_);
  glm::vec3 pos = start;
  Recover(pos);
  const glm::vec3 recovered = pos;
  const glm::vec3 side(motion.x, 0.f, motion.z);
  const bool hasSide = glm::dot(side, side) > 1e-12f;
  const float up = std::max(motion.y, 0.f);
  const float down = std::max(-motion.y, 0.f);
  const float cosLimit = std::cos(glm::radians(slopeLimit_));
  // isGrounded still speaks of the previous Move, as flags_ is set only at the end. Without this
  // test an airborne capsule would be lifted onto ledges.
  const float lift = hasSide && isGrounded() ? stepOffset_ : 0.f;

  CollisionFlags flags = CollisionFlags::None;
  std::vector<Hit> hits;

  // Up: the upward part of the motion, then the step lift.
  float lifted = 0.f;
  if (up + lift > 0.f) {
    // One sweep covers both parts. With up 0, lift 0.3 and a ceiling hit at travel 0.199, `lifted`
    // is 0.199 and no Above flag is set, because only the lift was cut short.
    const Sweep s = Cast(pos, kUp, up + lift);
    pos.y += s.travel;
    if (s.hit && s.travel < up) {
      flags = flags | CollisionFlags::Above;
      hits.push_back({s.collider->collider, s.point, s.normal, kUp, s.travel});
    }
    lifted = std::max(0.f, s.travel - up);
  }
  // Shared by the first try and the retry without a step. The first drop includes `lifted`, so the
  // capsule comes back down after crossing a ledge or flat ground.
  auto sideAndDown = [&](float drop) {
    if (hasSide) Slide(pos, side, flags, hits);
    if (drop <= 0.f) return Sweep{};
    const Sweep s = Cast(pos, -kUp, drop);
    pos.y -= s.travel;
    if (s.hit) {
      if (s.normal.y > 0.f) flags = flags | CollisionFlags::Below;
      hits.push_back({s.collider->collider, s.point, s.normal, -kUp, s.travel});
    }
    return s;
  };
  const Sweep landing = sideAndDown(lifted + down);
  // A step may not end on a slope too steep to stand on: move again without it.
  if (lifted > 0.f && landing.hit && landing.normal.y < cosLimit && pos.y > recovered.y + 1e-4f) {
    // Flags and hits of the abandoned try must go as well, or contacts that did not shape the
    // final path would be reported.
    pos = recovered;
    flags = CollisionFlags::None;
    hits.clear();
    if (up > 0.f) {
      const Sweep s = Cast(pos, kUp, up);
      pos.y += s.travel;
      if (s.hit) {
        flags = flags | CollisionFlags::Above;
        hits.push_back({s.collider->collider, s.point, s.normal, kUp, s.travel});
      }
    }
    sideAndDown(down);
  }

  const glm::vec3 delta = pos - start;
  // Applied as a difference because `pos` is the capsule's centre. It includes the push from
  // Recover, and so does the velocity below.
  transform()->SetPosition(transform()->position() + delta);
  // Brings the Bullet object to the new position before handlers or later queries look at it.
  w.SyncCollider(*physicsState());
  const float dt = Time::deltaTime();
  velocity_ = dt > 0.f ? delta / dt : glm::vec3(0.f);
  flags_ = flags;

  // Report each collider once, in the order first touched.
  if (!(gameObject()->componentHooks() & hooks::kControllerHit)) return flags;
  // Turns empty if a handler destroys this controller; members must not be touched after that.
  Ref<CharacterController> self(this);
  std::vector<uint64_t> seen;
  for (auto& h : hits) {
    Collider* c = h.collider.get();
    if (!c || std::find(seen.begin(), seen.end(), c->GetInstanceID()) != seen.end()) continue;
    seen.push_back(c->GetInstanceID());
    auto valid = [&] { return self && h.collider; };
    ContactTracker::Send(gameObject(), hooks::kControllerHit, "OnControllerColliderHit", valid, [&](Behaviour& b) {
      ControllerColliderHit hit;
      hit.controller = self.get();
      hit.collider = h.collider.get();
      hit.gameObject = hit.collider->gameObject();
      hit.transform = hit.collider->transform();
      hit.rigidbody = hit.collider->attachedRigidbody();
      hit.point = h.point;
      hit.normal = h.normal;
      hit.moveDirection = h.direction;
      hit.moveLength = h.length;
      b.OnControllerColliderHit(hit);
    });
    if (!self) break;
  }
  return flags;
}

}  // namespace engine
