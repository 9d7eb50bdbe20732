#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A triangle soup in the object's space (floors, ramps, bridges), or with
// `convex` its convex hull. Only a convex mesh can ride a dynamic rigid
// body; a concave one on a dynamic body follows it as a kinematic collider.
// Triangles are three indices each, wound so that cross(b - a, c - a) points
// out of the surface.
class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  bool convex() const { return convex_; }
  void SetConvex(bool on);

  void AppendWorldTriangles(std::vector<glm::vec3>& out) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  bool CanBeDynamic() const override { return convex_; }

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
};

}  // namespace engine
