#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes (0 = X, 1 = Y, 2 = Z); `height`
// includes both end caps.
class CapsuleCollider : public Collider {
 public:
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center_; }

 private:
  glm::vec3 center_{0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
