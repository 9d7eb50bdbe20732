/*
 * Stores only local position, rotation and scale, and derives world values by recursing up
 * parent_, so a read costs more the deeper the object sits. World setters convert their argument
 * into the parent's space and end in the local setters, which call MarkChanged for the whole
 * subtree. A transform with a parent is listed in that parent's children_, one without among a
 * scene's roots; SetParent moves it between these lists and SetSiblingIndex reorders within one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VectorMath.h"

namespace engine {

// Recurses through all descendants, because their world poses move with this one even though their
// local values stay the same.
void Transform::MarkChanged() {
  hasChanged = true;
  ++changeCount_;
  for (auto* c : children_) c->MarkChanged();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkChanged();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkChanged();
}
glm::vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(Euler(d.x, d.y, d.z)); }

glm::mat4 Transform::localToWorldMatrix() const {
  // Read right to left: scale, then rotate, then translate. With scale 2, no rotation and position
  // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
// Goes through the inverse of the parent's matrix, so it needs a parent chain without a zero scale
// on any axis.
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(const glm::quat& q) {
  // World rotation is parent * local, so the local part is the parent's inverse times q, in that
  // order.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Euler(d.x, d.y, d.z)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

// Multiplies scales axis by axis and ignores rotations in between, so under a rotated, unevenly
// scaled parent it only approximates the scale in localToWorldMatrix.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& f) { SetRotation(LookRotation(f, {0, 1, 0})); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
// The w of 0 drops translation but keeps scale, unlike TransformDirection, which only rotates and
// so keeps the length.
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}

void Transform::Translate(const glm::vec3& v, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const glm::vec3& e, Space space) {
  glm::quat q = Euler(e.x, e.y, e.z);
  // Multiplying on the right turns about the object's own axes, multiplying on the left about the
  // world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  glm::quat q = AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // Closer than 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// Descends one level per name and takes the first match without backtracking: if two children are
// called A and only the second has a B, "A/B" gives null. An empty path also gives null, while
// "A/" gives A.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return t == this ? nullptr : const_cast<Transform*>(t);
}

std::vector<Transform*>& Transform::Siblings() {
  static std::vector<Transform*> none;
  if (parent_) return parent_->children_;
  return none;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  auto roots = gameObject()->scene().GetRootGameObjects();
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i] == gameObject()) return static_cast<int>(i);
  return 0;
}

// The index counts positions after this object has been taken out: moving A to 1 in [A, B, C]
// first leaves [B, C], then gives [B, A, C]. Clamping after the removal keeps the insert within
// the list.
void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    return;
  }
  SceneData* scene = SceneManager::DataOf(gameObject()->scene());
  if (!scene) return;
  std::erase(scene->roots, gameObject());
  index = std::clamp(index, 0, static_cast<int>(scene->roots.size()));
  scene->roots.insert(scene->roots.begin() + index, gameObject());
}

// Larger than any real list, so the clamp in SetSiblingIndex turns it into the end position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::DetachChildren() {
  // Walks a copy, since SetParent erases each child from children_ during the loop.
  for (auto* c : std::vector<Transform*>(children_)) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) return;  // would make a cycle
  // The world pose has to be read before parent_ changes, because these getters compute it through
  // the old parent.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  GameObject* g = gameObject();
  SceneData* scene = SceneManager::DataOf(g->scene());
  if (parent_)
    std::erase(parent_->children_, this);
  else
    ObjectRegistry::RemoveRoot(g);
  parent_ = p;
  if (p)
    p->children_.push_back(this);
  else
    ObjectRegistry::AddRoot(g, scene ? scene : SceneManager::ActiveSceneData());
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.f);
    // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes local 3. Where
    // the parent's scale is 0, the world value is used as the local one.
    auto safe = [](float a, float b) { return b != 0.f ? a / b : a; };
    SetLocalScale({safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)});
  } else {
    // Local values are kept here, so no setter runs to report that the world pose may have
    // changed.
    MarkChanged();
  }
  g->RefreshActive();
}

}  // namespace engine
