/*
 * Keeps a game object's components, combined hook mask and active state in step. A change of
 * active state first updates flags down the transform tree, then refreshes the components of the
 * objects that changed, which fires their hooks. Creation and destruction are handed to
 * ObjectRegistry.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject() { name_ = "GameObject"; }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return ObjectRegistry::Create(std::move(name), parent);
}

// The owner, masks, index entry and list entry are in place before Refresh, so a hook can already
// find the new component through its object.
void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  hooks_ |= raw->hooks_;
  TypeIndex::Add(raw);
  components_.push_back(std::move(c));
  if (!building_) raw->Refresh();
}

void GameObject::RecomputeHooks() {
  // Rebuilt from zero because a shared bit may be cleared only when no remaining component has it.
  hooks_ = 0;
  for (auto& c : components_) hooks_ |= c->hooks_;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // Flags for the whole subtree first, hooks after: a creation or enable hook
  // on a parent already sees its children active, as the game expects.
  std::vector<Ref<GameObject>> changed;
  UpdateActiveFlags(changed);
  for (auto& r : changed) {
    GameObject* g = r.get();
    // An earlier hook may have destroyed this object, which leaves the Ref empty.
    if (!g || g->building_) continue;
    // Hooks may add components: walk by index.
    for (size_t i = 0; i < g->components_.size(); ++i) g->components_[i]->Refresh();
  }
}

void GameObject::UpdateActiveFlags(std::vector<Ref<GameObject>>& changed) {
  Transform* p = transform_->parent();
  const bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
  // Descendants depend on this object only through this flag, so an unchanged value ends the walk.
  // A child with activeSelf_ false stays inactive when its parent is activated.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.emplace_back(this);
  for (auto* child : transform_->children()) child->gameObject()->UpdateActiveFlags(changed);
}

Scene GameObject::scene() const {
  const GameObject* g = this;
  while (g->transform_->parent()) g = g->transform_->parent()->gameObject();
  return Scene(g->scene_);
}

void GameObject::SendMessage(const std::string& message, const std::string& arg) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // This test must precede the static_cast, which does no check of its own.
    if (!(c->hookMask() & hooks::kBehaviour)) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (b->isActiveAndEnabled()) b->HandleMessage(message, arg);
  }
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  ObjectRegistry::ForEach([&](GameObject& g) {
    // The walk is not stopped at a match, so !found keeps the first one visited.
    if (!found && g.activeInHierarchy() && g.name() == name) found = &g;
  });
  return found;
}

void Destroy(Object* obj, float delay) { ObjectRegistry::Destroy(obj, delay); }
void DestroyImmediate(Object* obj) { ObjectRegistry::DestroyImmediate(obj); }
void DontDestroyOnLoad(Object* obj) { SceneManager::MoveToDontDestroyOnLoad(obj); }

}  // namespace engine
