/*
 * Answers ray and overlap queries against the Bullet world and forwards settings and ignore rules
 * to PhysicsWorld. A query goes through SyncedWorld, then Bullet calls a collector back:
 * needsCollision rejects whole objects by their combined layers, and addSingleResult resolves a
 * hit to one collider and checks that collider itself. Results are ordered before they are
 * returned, so the order in which Bullet visits objects does not decide them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// The default ray distance is infinite, and infinity times a zero direction component would put
// NaN into the end point; capping the length keeps it finite.
constexpr float kLongestRay = 1e5f;

PhysicsWorld& SyncedWorld() {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SyncIfAuto();
  return w;
}

bool SeesTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
  return q == QueryTriggerInteraction::Collide;
}

// Broadphase-level check; compound bodies pass if any part may match.
bool ObjectMatches(const btCollisionObject* o, int mask, bool triggers) {
  auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
  if (!info) return false;
  if ((info->layerBits & mask) == 0) return false;
  return triggers || !info->trigger;
}

// A body's layerBits join those of its parts, so a body with parts on layers 0 and 4 (bits 17)
// passes ObjectMatches for mask 16 even where the ray hits the layer 0 part. This test rejects
// that part.
bool PartMatches(const ColliderState* s, int mask, bool triggers) {
  return s && (LayerMask::Bit(s->layer) & mask) != 0 && (triggers || !s->trigger);
}

// The raw fraction and the collider id stay beside the hit as sort keys.
struct RayHitRecord {
  float fraction;
  uint64_t id;
  RaycastHit hit;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(int mask, bool triggers, bool closest) : mask(mask), triggers(triggers), closest(closest) {
    // Mesh triangles hit from behind are skipped, so the winding order decides from which side a
    // surface stops a ray.
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ObjectMatches(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  // The returned fraction is the limit beyond which Bullet may skip further hits. A rejected hit
  // returns it unchanged, so a filtered part does not hide what lies behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet puts the child index into m_triangleIndex, and Resolve uses it to
    // find the part.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* s = PhysicsWorld::Resolve(r.m_collisionObject, child);
    if (!PartMatches(s, mask, triggers)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A ray leaving a collider it started in does not hit it.
    if (n.dot(direction) >= 0.f || n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    RaycastHit h;
    h.collider = s->collider;
    h.normal = bt::ToGlm(n);
    // A fraction of 0.25 on a ray of length 40 gives a distance of 10.
    h.distance = r.m_hitFraction * length;
    h.point = bt::ToGlm(from + direction * h.distance);
    hits.push_back({r.m_hitFraction, s->id, h});
    // Lowering the limit lets Bullet pass over anything farther. Without closest it stays at its
    // starting value, so hits along the whole ray are collected.
    if (closest) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
  }
  int mask;
  bool triggers;
  bool closest;
  btVector3 from, direction;
  float length = 0.f;
  std::vector<RayHitRecord> hits;
};

std::vector<RayHitRecord> CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                                  QueryTriggerInteraction q, bool closest) {
  const float len2 = glm::dot(direction, direction);
  // The negated comparison refuses a NaN distance along with zero and negative ones.
  if (len2 < 1e-12f || !(maxDistance > 0.f)) return {};
  PhysicsWorld& w = SyncedWorld();
  RayCollector cb(mask, SeesTriggers(q), closest);
  cb.from = bt::ToBt(origin);
  cb.direction = bt::ToBt(direction / std::sqrt(len2));
  cb.length = std::min(maxDistance, kLongestRay);
  const btVector3 to = cb.from + cb.direction * cb.length;
  w.world().rayTest(cb.from, to, cb);
  // Two triangles of one mesh can tie on both keys, as when a ray meets their shared edge; the
  // stable sort then keeps the order in which they were reported.
  std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.id < b.id;
  });
  return std::move(cb.hits);
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject* query, int mask, bool triggers)
      : query(query), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return o != query && ObjectMatches(o, mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // The probe can arrive on either side, so the other object and its child index are picked
    // together.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
    const int index = firstIsQuery ? index1 : index0;
    ColliderState* s = PhysicsWorld::Resolve(other->getCollisionObject(), index);
    // Bullet also reports points that are near but still apart, with a positive distance; those do
    // not count. PartMatches refuses a null s before it is dereferenced, and the map keeps one
    // entry per collider, ordered by id.
    if (cp.getDistance() <= 0.f && PartMatches(s, mask, triggers)) found.emplace(s->id, s->collider);
    return 0;
  }
  const btCollisionObject* query;
  int mask;
  bool triggers;
  std::map<uint64_t, Collider*> found;
};

std::vector<Collider*> Overlap(btCollisionShape& shape, const glm::vec3& at, const glm::quat& rot, int mask,
                               QueryTriggerInteraction q) {
  PhysicsWorld& w = SyncedWorld();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  // The probe stays on the stack and is not added to the world; contactTest needs just its shape
  // and transform.
  probe.setWorldTransform(bt::ToBt(at, glm::normalize(rot)));
  OverlapCollector cb(&probe, mask, SeesTriggers(q));
  w.world().contactTest(&probe, cb);
  std::vector<Collider*> out;
  out.reserve(cb.found.size());
  for (auto& [id, c] : cb.found) out.push_back(c);
  return out;
}
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const glm::vec3& g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { PhysicsWorld::Get().queriesHitTriggers = on; }
bool Physics::autoSyncTransforms() { return PhysicsWorld::Get().autoSync; }
void Physics::SetAutoSyncTransforms(bool on) { PhysicsWorld::Get().autoSync = on; }
void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  // Closest mode may record a farther hit before a nearer one, and the sort in CastRay puts the
  // nearest in front. On a miss the caller's hit is left unchanged.
  auto hits = CastRay(origin, direction, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return false;
  hit = hits.front().hit;
  return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return !CastRay(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  auto hits = CastRay(origin, direction, maxDistance, layerMask, triggers, false);
  std::vector<RaycastHit> out;
  // One hit per collider (a mesh may report several triangles).
  std::vector<uint64_t> seen;
  // The hits are sorted, so the first one kept for an id is that collider's nearest.
  for (auto& h : hits) {
    if (std::find(seen.begin(), seen.end(), h.id) != seen.end()) continue;
    seen.push_back(h.id);
    out.push_back(h.hit);
  }
  return out;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  // Negative extents count by their size, and a zero one is raised to 1e-4 so that a flat box
  // still has volume.
  const glm::vec3 h = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
  btBoxShape box(bt::ToBt(h));
  // Bullet keeps the margin inside the half extents, so a margin larger than the smallest of them
  // would make the inner box negative. A smallest half extent of 0.02 gives a margin of 0.01; from
  // 0.08 upwards it is 0.04.
  box.setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
  return Overlap(box, center, orientation, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Overlap(sphere, position, glm::quat(1.f, 0.f, 0.f, 0.f), layerMask, triggers);
}

bool Physics::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                       int layerMask, QueryTriggerInteraction triggers) {
  return !OverlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

bool Physics::CheckSphere(const glm::vec3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b) {
    Log::Error("Physics::IgnoreCollision called with a missing collider");
    return;
  }
  if (a == b) return;
  PhysicsWorld::Get().SetIgnore(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
  if (!a || !b) return false;
  // Current does not create a world. Without one no pair has been ignored, so the answer is false.
  auto* w = PhysicsWorld::Current();
  return w && w->IsIgnored(a->GetInstanceID(), b->GetInstanceID());
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
    Log::Error("Physics::IgnoreLayerCollision: layer out of range");
    return;
  }
  // The matrix stores which layers collide, hence the negation.
  PhysicsWorld::Get().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  auto* w = PhysicsWorld::Current();
  // LayersCollide answers true for a layer out of range, so such a pair reads as not ignored.
  return w && !w->LayersCollide(layerA, layerB);
}

}  // namespace engine
