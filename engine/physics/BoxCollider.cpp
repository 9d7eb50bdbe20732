/*
 * Turns a centre and size into a Bullet box or world triangles; the setters only store the value
 * and mark the shape dirty.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  MarkShapeDirty();
}

void BoxCollider::SetSize(const glm::vec3& s) {
  size_ = s;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half sizes: size 2 at scale -3 gives 3, the sign of a mirrored scale being
  // dropped. The minimum keeps a flat box from having zero thickness.
  const glm::vec3 h = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(bt::ToBt(h));
  // Bullet keeps its margin inside the box; thin boxes need a thinner one.
  shape->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
  return shape;
}

void BoxCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  AppendBoxTriangles(*transform(), center_, size_, out);
}

}  // namespace engine
