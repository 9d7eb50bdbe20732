#pragma once
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal,  // as Physics::queriesHitTriggers says
  Ignore,
  Collide,
};

struct RaycastHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float distance = 0.f;
  Collider* collider = nullptr;  // valid this frame
  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// The physics scene: settings, layer rules and queries. The world steps once
// per fixed step (0.02 s by default) inside the frame loop and starts when a
// collider, a rigid body or one of these calls is first used. Queries see
// transforms as they are now (autoSyncTransforms) and include every collider
// enabled so far, even before its first step. Results come in a fixed order:
// by distance for rays, by collider instance id for overlaps.
class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
  // Default true.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  // Default true: queries and controller moves first apply moved transforms.
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
  // Applies moved transforms and new or changed colliders now.
  static void SyncTransforms();

  // The closest hit along the ray within maxDistance. Rays that start inside
  // a collider do not hit it.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the box / sphere.
  static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                           int layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckBox(const glm::vec3& center, const glm::vec3& halfExtents,
                       const glm::quat& orientation = glm::quat(1.f, 0.f, 0.f, 0.f), int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const glm::vec3& position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // One pair of colliders stops (or starts again) colliding and touching,
  // rigid bodies and character controllers alike. Kept while either is
  // disabled; forgotten when either is destroyed.
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);
  // The layer collision matrix (every pair collides by default).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
