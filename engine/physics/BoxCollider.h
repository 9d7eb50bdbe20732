#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: `size` in the object's space, centred on `center`.
class BoxCollider : public Collider {
 public:
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& s);

  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center_; }

 private:
  glm::vec3 center_{0.f};
  glm::vec3 size_{1.f};
};

}  // namespace engine
