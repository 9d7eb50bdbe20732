#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

namespace detail {
// The hooks a component type overrides; behaviours specialise it.
template <class T, bool = std::is_base_of_v<Behaviour, T>>
struct HookMask {
  static constexpr hooks::Mask value = 0;
};
}  // namespace detail

// A part of a game object. Engine-side components (colliders, renderers,
// audio…) react to the internal hooks below; game code derives from Behaviour.
class Component : public Object {
 public:
  ~Component() override;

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

  // The hooks this component's type overrides (engine::hooks).
  hooks::Mask hookMask() const { return hooks_; }
  // Dense id of the component's concrete type.
  uint32_t typeId() const { return typeId_; }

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
  friend class TypeIndex;
  void Refresh();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool active_ = false;
  bool detached_ = false;
  hooks::Mask hooks_ = 0;
  uint32_t typeId_ = 0;
  int32_t typeSlot_ = -1;  // in the type index while >= 0
};

}  // namespace engine
