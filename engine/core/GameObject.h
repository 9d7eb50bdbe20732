#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeIndex.h"

namespace engine {

class Scene;
struct SceneData;

// A named object in a scene: a transform, ordered components and children.
// Created objects are owned by the engine; destroy them with engine::Destroy.
class GameObject : public Object {
 public:
  // Creates an object at the root of the active scene, or under a parent.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  int layer = 0;
  std::string tag = "Untagged";
  bool CompareTag(const std::string& t) const { return tag == t; }

  // The scene the object belongs to (its root's scene).
  Scene scene() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Component* base = raw;
    base->hooks_ = detail::HookMask<T>::value;
    base->typeId_ = TypeIdOf<T>();
    Attach(std::move(c));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = CastTo<T>::From(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = CastTo<T>::From(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
      if (g->activeInHierarchy_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The hooks any of its components' types override (engine::hooks).
  hooks::Mask componentHooks() const { return hooks_; }

  // Calls the handlers named `message` on this object's behaviours.
  void SendMessage(const std::string& message, const std::string& arg = {});

  static GameObject* Find(const std::string& name);

 private:
  friend class ObjectRegistry;
  friend class Transform;
  friend class Component;
  GameObject();
  void Attach(std::unique_ptr<Component> c);
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Ref<GameObject>>& changed);
  void RecomputeHooks();

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = CastTo<T>::From(c.get())) out.push_back(t);
    for (auto* child : transform_->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  // Under construction by a builder: lifecycle hooks wait until it is done.
  bool building_ = false;
  SceneData* scene_ = nullptr;  // set on roots only
  hooks::Mask hooks_ = 0;
};

// Destroys at the end of the frame (or after `delay` seconds of game time).
void Destroy(Object* obj, float delay = 0.f);
// Destroys now, running the disable and destroy hooks.
void DestroyImmediate(Object* obj);
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(Object* obj);

// First live component of type T in any scene (active objects unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/ObjectRegistry.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

namespace detail {
// Live components of every concrete type that is a T, in no order.
template <class T, class F>
void ForEachLive(bool includeInactive, F&& fn) {
  const uint32_t types = TypeIndex::TypeCount();
  for (uint32_t id = 0; id < types; ++id) {
    if (!CastTo<T>::TypeIs(id)) continue;
    for (Component* c : TypeIndex::Of(id))
      if (includeInactive || c->gameObject()->activeInHierarchy()) fn(c);
  }
}
// Creation order of objects, then component order on the object.
inline bool Earlier(const Component* a, const Component* b) {
  const uint64_t ga = a->gameObject()->GetInstanceID(), gb = b->gameObject()->GetInstanceID();
  return ga != gb ? ga < gb : a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive) {
  Component* best = nullptr;
  detail::ForEachLive<T>(includeInactive, [&](Component* c) {
    if (!best || detail::Earlier(c, best)) best = c;
  });
  return best ? CastTo<T>::From(best) : nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<Component*> found;
  detail::ForEachLive<T>(includeInactive, [&](Component* c) { found.push_back(c); });
  std::sort(found.begin(), found.end(), detail::Earlier);
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(CastTo<T>::From(c));
  return out;
}

}  // namespace engine
