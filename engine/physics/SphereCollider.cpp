/*
 * Stores a sphere's centre and radius, marks the shape dirty when either changes, and builds the
 * Bullet sphere on request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  MarkShapeDirty();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  // The largest axis sets the size: radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::make_unique<btSphereShape>(std::max(radius_ * std::max({s.x, s.y, s.z}), 1e-4f));
}

void SphereCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  AppendBoxTriangles(*transform(), center_, glm::vec3(2.f * radius_), out);
}

}  // namespace engine
