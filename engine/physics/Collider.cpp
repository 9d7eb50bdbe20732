#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (state_)
    if (auto* w = PhysicsWorld::Current()) w->Remove(this);
}

void Collider::SetIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  if (!state_) return;
  // A pair changes kind: it starts again with an enter of the new kind.
  PhysicsWorld& w = PhysicsWorld::Get();
  w.tracker().Forget(GetInstanceID());
  w.MarkDirty(this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::OnActivate() { PhysicsWorld::Get().Add(this); }

void Collider::OnDeactivate() {
  if (auto* w = PhysicsWorld::Current()) w->Remove(this);
}

void Collider::OnDetach() {
  if (auto* w = PhysicsWorld::Current()) w->ForgetIgnores(GetInstanceID());
}

void Collider::MarkShapeDirty() {
  if (state_)
    if (auto* w = PhysicsWorld::Current()) w->MarkDirty(this, true);
}

void Collider::AppendBoxTriangles(const Transform& t, const glm::vec3& center, const glm::vec3& size,
                                  std::vector<glm::vec3>& out) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 axes[3] = {{h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}};
  // Each face: outward normal n and tangents u, v with cross(u, v) along n,
  // so cross(b - a, c - a) of every triangle points out of the box.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.f, -1.f}) {
      const glm::vec3 n = axes[axis] * sign;
      glm::vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      if (sign < 0) std::swap(u, v);
      const glm::vec3 c = center + n;
      const glm::vec3 q[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
      glm::vec3 w[4];
      for (int i = 0; i < 4; ++i) w[i] = t.TransformPoint(q[i]);
      out.insert(out.end(), {w[0], w[1], w[2], w[0], w[2], w[3]});
    }
  }
}

}  // namespace engine
