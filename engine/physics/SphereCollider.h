#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center_; }

 private:
  glm::vec3 center_{0.f};
  float radius_ = 0.5f;
};

}  // namespace engine
