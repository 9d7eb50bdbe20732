/*
 * Turns a centre, radius, full height and axis into a Bullet capsule for physics, and into a
 * bounding box for navigation triangles. The setters only store a value and mark the shape dirty;
 * CreateShape reads the fields when the shape is rebuilt.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  MarkShapeDirty();
}
void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  MarkShapeDirty();
}
void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  MarkShapeDirty();
}
void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int a = direction_;
  const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  const float r = std::max(radius_ * across, 1e-4f);
  // Bullet's capsule height leaves out the caps, so both radii come off: radius 0.5 and height 2
  // give a cylinder of 1. Too small a height gives 0, a sphere.
  const float cylinder = std::max(height_ * s[a] - 2.f * r, 0.f);
  if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CapsuleCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  glm::vec3 size(2.f * radius_);
  size[direction_] = std::max(height_, 2.f * radius_);
  AppendBoxTriangles(*transform(), center_, size, out);
}

}  // namespace engine
