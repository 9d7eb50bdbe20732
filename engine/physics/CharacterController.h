#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btCapsuleShape;

namespace engine {

// Which sides of the capsule touched something during the last Move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
inline bool HasFlag(CollisionFlags set, CollisionFlags f) { return (set & f) != CollisionFlags::None; }

struct ColliderState;

// An upright kinematic capsule moved only by Move, with collide-and-slide on
// Bullet sweep tests. It keeps `skinWidth` between itself and what it stands
// on or leans against, climbs slopes up to `slopeLimit` degrees and steps up
// ledges up to `stepOffset` high, and is blocked by solid colliders (not by
// triggers, nor by pairs ignored with Physics::IgnoreCollision or the layer
// matrix). Move reads the transform each time, so a disabled controller can be
// teleported by setting the position. Hits are reported to the object's
// behaviours through OnControllerColliderHit, one per collider per Move.
// Other colliders see the controller as a kinematic capsule: it enters
// triggers and dynamic bodies bounce off it.
class CharacterController : public Collider {
 public:
  CharacterController();
  ~CharacterController() override;

  // Moves by `motion` (world units, not per second) and returns where the
  // capsule touched. Does nothing while disabled or inactive, or for motions
  // shorter than minMoveDistance.
  CollisionFlags Move(const glm::vec3& motion);

  // The last Move touched something below.
  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // Distance actually moved by the last Move, per second of that frame.
  glm::vec3 velocity() const { return velocity_; }

  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees);
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float h);
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float w);
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float d);

  // Controllers are not ground for navigation graphs.
  void AppendWorldTriangles(std::vector<glm::vec3>&) const override {}

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center_; }
  bool CanBeDynamic() const override { return false; }
  bool IsController() const override { return true; }

 private:
  struct Sweep;
  struct Hit;
  struct Dims {
    float radius, cylinder;
  };
  Dims DimsFor(const glm::vec3& scale) const;
  Sweep Cast(const glm::vec3& from, const glm::vec3& dir, float distance) const;
  void Recover(glm::vec3& pos) const;
  void Slide(glm::vec3& pos, const glm::vec3& move, CollisionFlags& flags, std::vector<Hit>& hits) const;

  glm::vec3 center_{0.f, 1.f, 0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  float slopeLimit_ = 45.f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;

  CollisionFlags flags_ = CollisionFlags::None;
  glm::vec3 velocity_{0.f};
  // Sweep and overlap shapes for the current size, rebuilt when it changes.
  std::unique_ptr<btCapsuleShape> sweepShape_;
  std::unique_ptr<btCapsuleShape> probeShape_;
  Dims shapeDims_{0.f, 0.f};
  float shapeSkin_ = -1.f;
};

}  // namespace engine
