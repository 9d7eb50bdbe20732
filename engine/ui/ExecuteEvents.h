#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Calls pointer handlers the way the event system does; content and tests can
// use it to deliver an event to an object directly.
class ExecuteEvents {
 public:
  // Calls `fn(handler)` on each active, enabled component of `target` that
  // implements I. Returns true when at least one was called. Handlers may
  // destroy the object; the walk then stops.
  template <class I, class F>
  static bool Execute(GameObject* target, F&& fn) {
    if (!target) return false;
    Ref<GameObject> alive(target);
    std::vector<Ref<Component>> found;
    for (auto& c : target->components())
      if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) found.emplace_back(c.get());
    bool any = false;
    for (auto& ref : found) {
      if (!alive) break;
      Component* c = ref.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      any = true;
      SafeCall(c, "pointer event", [&] { fn(*dynamic_cast<I*>(c)); });
    }
    return any;
  }

  // True when `target` has an active, enabled component implementing I.
  template <class I>
  static bool CanHandle(const GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    for (auto& c : target->components())
      if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
  }

  // `root` or its nearest ancestor that can handle I; nullptr if none.
  template <class I>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g;) {
      if (CanHandle<I>(g)) return g;
      Transform* p = g->transform()->parent();
      g = p ? p->gameObject() : nullptr;
    }
    return nullptr;
  }

  // Finds the handler from `root` upwards and executes there; returns it.
  template <class I, class F>
  static GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
    GameObject* h = GetEventHandler<I>(root);
    if (h) Execute<I>(h, std::forward<F>(fn));
    return h;
  }
};

}  // namespace engine
