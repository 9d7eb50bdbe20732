#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject() { name_ = "GameObject"; }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return ObjectRegistry::Create(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (!building_) raw->Refresh();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* p = transform_->parent();
  const bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (building_) {
    for (auto* child : std::vector<Transform*>(transform_->children())) child->gameObject()->RefreshActive();
    return;
  }
  // Hooks may add components or children: walk by index and by snapshot.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (auto* child : std::vector<Transform*>(transform_->children())) {
    if (child->parent() == transform_) child->gameObject()->RefreshActive();
  }
}

Scene GameObject::scene() const {
  const GameObject* g = this;
  while (g->transform_->parent()) g = g->transform_->parent()->gameObject();
  return Scene(g->scene_);
}

void GameObject::SendMessage(const std::string& message, const std::string& arg) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()))
      if (b->isActiveAndEnabled()) b->HandleMessage(message, arg);
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  ObjectRegistry::ForEach([&](GameObject& g) {
    if (!found && g.activeInHierarchy() && g.name() == name) found = &g;
  });
  return found;
}

void Destroy(Object* obj, float delay) { ObjectRegistry::Destroy(obj, delay); }
void DestroyImmediate(Object* obj) { ObjectRegistry::DestroyImmediate(obj); }
void DontDestroyOnLoad(Object* obj) { SceneManager::MoveToDontDestroyOnLoad(obj); }

}  // namespace engine
