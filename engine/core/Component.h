#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Engine-side components (colliders, renderers,
// audio…) react to the internal hooks below; game code derives from Behaviour.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  const std::string& name() const override;
  void SetName(std::string n) override;

  // Transform has no switch; every other component can be enabled and disabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, awake and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return active_; }

  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }

 protected:
  // Once, before the component's first activation (its object's creation time).
  virtual void OnAttach() {}
  // Became enabled and active in the hierarchy / stopped being so.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Just before the component is freed.
  virtual void OnDetach() {}

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  void Refresh();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool active_ = false;
  bool detached_ = false;
};

}  // namespace engine
