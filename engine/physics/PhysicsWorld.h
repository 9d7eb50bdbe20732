#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ContactTracker.h"

// Internal to engine/physics: the Bullet world behind Physics, the colliders
// and the rigid bodies. Game code uses Physics, Collider and Rigidbody.
namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// World pose of a transform, computed in one walk up the parent chain.
struct Pose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale{1.f};
  bool operator==(const Pose&) const = default;
};
Pose WorldPose(const Transform* t);

// What the filters know about one Bullet object (its user pointer).
struct ObjectInfo {
  bool isBody = false;     // a dynamic body's compound (a BodyState)
  bool trigger = false;
  bool moving = false;     // on a rigid body (kinematic or dynamic) or a controller
  bool dynamic = false;    // a dynamic body's compound
  int layerBits = 0;       // the layer bit, or the union of the compound parts' bits
  uint64_t bodyId = 0;     // the carrying rigid body's instance id, 0 when none
  bool awake = true;       // tested by Bullet in this step (see ContactTracker)
};

struct BodyState;

struct ColliderState : ObjectInfo {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, kept for the per-step sync
  const GameObject* gameObject = nullptr;
  uint32_t seenChange = 0;             // transform change count the pose was read at
  bool controller = false;             // always awake
  bool wakeForStep = true;             // placed or moved since the last step
  uint64_t id = 0;
  int layer = 0;
  Rigidbody* body = nullptr;           // resolved attached body
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // when standalone
  BodyState* compoundOf = nullptr;     // when a part of a dynamic body
  Pose pose;                           // object pose last applied
  glm::vec3 shapeScale{0.f};           // scale the shape was built for
  bool dirty = true;                   // resolve body and placement again
  bool shapeDirty = true;
};

struct BodyState : ObjectInfo {
  Rigidbody* rb = nullptr;
  uint64_t id = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> empty;  // stands in for a body with no solid collider
  std::unique_ptr<btRigidBody> body;        // only while dynamic
  std::vector<ColliderState*> parts;        // compound child i is parts[i]
  Pose pose;                                // pose last written to / read from the transform
  uint32_t seenChange = 0;                  // transform change count that pose matches
  bool dirty = true;
};

// Owns the Bullet world. Created on first use; it registers the fixed-step
// system and its reset with the Application then.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static PhysicsWorld* Current();  // null before first use and after shutdown

  ~PhysicsWorld();

  // Registration, called from the components' activation hooks.
  void Add(Collider* c);
  void Remove(Collider* c);
  void MarkDirty(Collider* c, bool shape);
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void MarkBodyDirty(Rigidbody* rb, bool withColliders);
  void ApplyBodySettings(BodyState& s);

  // Forgotten when a collider is destroyed.
  void SetIgnore(const Collider* a, const Collider* b, bool ignore);
  bool IsIgnored(uint64_t a, uint64_t b) const;
  void ForgetIgnores(uint64_t colliderId);
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  bool LayerBitsCollide(int bitsA, int bitsB) const;

  // Whether two objects may touch at all: layers, ignore pairs, same body,
  // and the rule that something must move (static-static pairs never touch;
  // solid pairs need a dynamic side).
  bool PairAllowed(const ObjectInfo& a, const ObjectInfo& b) const;
  bool PartsAllowed(const ColliderState& a, const ColliderState& b) const;

  // Applies structural changes and (with autoSync) moved transforms.
  void Sync();
  void SyncIfAuto() {
    if (autoSync) Sync();
    else SyncStructure();
  }
  void SyncStructure();
  // One fixed step: sync, forces, sleep, Bullet step, pose write-back,
  // messages. Standalone colliders other than controllers are tested by
  // Bullet only in steps after they were placed or moved, and sleep
  // otherwise; dynamic bodies sleep by Bullet's own rule.
  void Step(float dt);

  static ObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<ObjectInfo*>(o->getUserPointer()); }
  // The collider a Bullet object (and compound child index) stands for.
  static ColliderState* Resolve(const btCollisionObject* o, int childIndex);
  // Moves a standalone collider's Bullet object to its transform now.
  void SyncCollider(ColliderState& s);
  // Where a collider's shape sits: its object's pose plus its scaled centre.
  static btTransform ShapeTransform(const ColliderState& s);
  void SetGravity(const glm::vec3& g);
  glm::vec3 gravity() const { return gravity_; }

  btDiscreteDynamicsWorld& world() { return *world_; }
  ContactTracker& tracker() { return tracker_; }

  bool autoSync = true;
  bool queriesHitTriggers = true;

 private:
  PhysicsWorld();
  void Place(ColliderState& s);
  void RemoveStandalone(ColliderState& s);
  void RebuildBody(BodyState& b);
  void RemoveBodyObject(BodyState& b);
  void SyncTransforms();
  void RefreshProxy(ColliderState& s);
  void ApplyForces();
  void ApplySleep();
  void WriteBack();
  Rigidbody* FindBody(const Collider* c) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderState>> colliders_;  // activation order
  std::vector<std::unique_ptr<BodyState>> bodies_;
  bool structureDirty_ = false;
  std::set<std::pair<uint64_t, uint64_t>> ignored_;  // (lower id, higher id)
  uint32_t layerMatrix_[32];
  glm::vec3 gravity_{0.f, -9.81f, 0.f};
  ContactTracker tracker_;
};

}  // namespace engine
