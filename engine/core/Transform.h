#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a parent hierarchy with ordered children.
// World values are computed from the parent chain on demand.
class Transform : public Component {
 public:
  // Local values.
  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  void SetForward(const glm::vec3& f);

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
  glm::vec3 TransformVector(const glm::vec3& v) const;

  void Translate(const glm::vec3& v, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

  // Set on every change of this transform or an ancestor; cleared by its user.
  bool hasChanged = true;
  // Counts those changes: an unchanged count means an unchanged world pose.
  uint32_t changeCount() const { return changeCount_; }

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  void MarkChanged();
  std::vector<Transform*>& Siblings();

  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint32_t changeCount_ = 0;
};

}  // namespace engine
