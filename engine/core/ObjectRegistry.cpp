/*
 * Creates, wakes and frees game objects, which are owned by one map in this file. Destroy marks
 * its target and queues the Life handle; FlushDestroyed later runs the hooks and frees, while
 * DestroyImmediate does both at once. Delayed requests wait in a separate list until
 * ProcessDelayedDestroys passes them to Destroy, so it has to run before the flush that should
 * free them. Hooks can call back into this code, so the loops work on copies, handles or re-read
 * sizes.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Ids only grow, so walking the map by key is walking it in creation order.
std::map<uint64_t, std::unique_ptr<GameObject>> objects;
// Holds Life handles instead of pointers: an entry whose object was freed by another path reads
// null and is skipped.
std::deque<std::shared_ptr<detail::Life>> destroyQueue;
struct Delayed {
  std::shared_ptr<detail::Life> life;
  double due;
};
std::vector<Delayed> delayed;
int buildDepth = 0;
std::vector<Ref<GameObject>> pendingWake;

// Lists a parent before its descendants; DestroyTree relies on this for its top-down hooks and,
// reversed, for freeing.
void CollectTree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (auto* c : g->transform()->children()) CollectTree(c->gameObject(), out);
}
}  // namespace

GameObject* ObjectRegistry::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> g(new GameObject());
  GameObject* raw = g.get();
  raw->name_ = std::move(name);
  auto t = std::make_unique<Transform>();
  raw->transform_ = t.get();
  t->gameObject_ = raw;
  t->typeId_ = TypeIdOf<Transform>();
  TypeIndex::Add(t.get());
  raw->components_.push_back(std::move(t));
  // Marks an object made inside a build scope; EndBuild clears the mark before waking the batch.
  raw->building_ = buildDepth > 0;
  objects.emplace(raw->GetInstanceID(), std::move(g));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  } else {
    AddRoot(raw, SceneManager::ActiveSceneData());
  }
  if (raw->building_) pendingWake.emplace_back(raw);
  // Transform has no hooks, but marks itself awake like every component.
  raw->transform_->Refresh();
  return raw;
}

void ObjectRegistry::ForEach(const std::function<void(GameObject&)>& fn) {
  // Iterates over a snapshot of ids and looks each one up again, because fn may create or free
  // objects.
  std::vector<uint64_t> ids;
  ids.reserve(objects.size());
  for (auto& [id, g] : objects) ids.push_back(id);
  for (auto id : ids) {
    auto it = objects.find(id);
    if (it != objects.end()) fn(*it->second);
  }
}

GameObject* ObjectRegistry::FindById(uint64_t id) {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : it->second.get();
}

size_t ObjectRegistry::Count() { return objects.size(); }

void ObjectRegistry::BeginBuild() { ++buildDepth; }
bool ObjectRegistry::Building() { return buildDepth > 0; }

void ObjectRegistry::EndBuild() {
  // An unmatched call is ignored, and an inner scope only lowers the depth.
  if (buildDepth == 0 || --buildDepth > 0) return;
  // Takes the batch out first, so a build started by a hook during waking collects its own
  // objects.
  auto batch = std::move(pendingWake);
  pendingWake.clear();
  for (auto& r : batch)
    if (r) r->building_ = false;
  for (auto& r : batch) {
    GameObject* g = r.get();
    if (!g) continue;
    Transform* p = g->transform()->parent();
    // Children are woken with their root, in hierarchy order.
    bool parentInBatch = false;
    for (auto& o : batch)
      if (p && o.get() == p->gameObject()) parentInBatch = true;
    if (!parentInBatch) Wake(g);
  }
}

// Wakes components before children. The index loop also reaches components appended by a Refresh,
// and the child list is copied because hooks may reparent; a child that has moved away is skipped.
void ObjectRegistry::Wake(GameObject* g) {
  for (size_t i = 0; i < g->components_.size(); ++i) g->components_[i]->Refresh();
  for (auto* c : std::vector<Transform*>(g->transform()->children()))
    if (c->parent() == g->transform()) Wake(c->gameObject());
}

void ObjectRegistry::AddRoot(GameObject* g, SceneData* scene, int index) {
  g->scene_ = scene;
  auto& roots = scene->roots;
  // With three roots, index 1 inserts before the second, while -1 or 3 appends.
  if (index < 0 || index >= static_cast<int>(roots.size()))
    roots.push_back(g);
  else
    roots.insert(roots.begin() + index, g);
}

void ObjectRegistry::RemoveRoot(GameObject* g) {
  if (!g->scene_) return;
  std::erase(g->scene_->roots, g);
  g->scene_ = nullptr;
}

// Marks descendants as well, so a later Destroy on a child or component of the tree returns early.
void ObjectRegistry::MarkTree(GameObject* g) {
  g->destroyPending_ = true;
  for (auto& c : g->components_) c->destroyPending_ = true;
  for (auto* c : g->transform()->children()) MarkTree(c->gameObject());
}

void ObjectRegistry::Destroy(Object* obj, float delay) {
  if (!obj || obj->IsDestroyPending()) return;
  // A delayed target is not marked yet, so IsDestroyPending stays false until it falls due. A
  // delay of 2.5 at time 10 is due at 12.5.
  if (delay > 0) {
    delayed.push_back({obj->life(), Time::timeAsDouble() + delay});
    return;
  }
  if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroying a Transform is not allowed: destroy its game object instead");
      return;
    }
    c->destroyPending_ = true;
  } else if (auto* g = dynamic_cast<GameObject*>(obj)) {
    MarkTree(g);
  }
  // Nothing is freed here, so the caller's pointer stays usable until the flush.
  destroyQueue.push_back(obj->life());
}

void ObjectRegistry::DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroying a Transform is not allowed: destroy its game object instead");
      return;
    }
    c->destroyPending_ = true;
    DestroyComponent(c);
  } else if (auto* g = dynamic_cast<GameObject*>(obj)) {
    MarkTree(g);
    DestroyTree(g);
  }
}

void ObjectRegistry::ProcessDelayedDestroys(float /*now*/) {
  // Reads the same clock that Destroy used to compute the due time; the parameter is ignored.
  const double t = Time::timeAsDouble();
  std::vector<std::shared_ptr<detail::Life>> due;
  std::erase_if(delayed, [&](const Delayed& d) {
    // Already freed by another path, so the request is dropped.
    if (!d.life->object) return true;
    if (d.due > t) return false;
    due.push_back(d.life);
    return true;
  });
  for (auto& l : due)
    if (l->object) Destroy(l->object, 0);
}

void ObjectRegistry::FlushDestroyed() {
  // Destroy hooks may destroy more; those go in this same flush.
  while (!destroyQueue.empty()) {
    auto life = destroyQueue.front();
    // Popped before any hook runs, since hooks may append to the queue.
    destroyQueue.pop_front();
    Object* obj = life->object;
    if (!obj) continue;
    if (auto* c = dynamic_cast<Component*>(obj))
      DestroyComponent(c);
    else if (auto* g = dynamic_cast<GameObject*>(obj))
      DestroyTree(g);
  }
}

void ObjectRegistry::DestroyComponent(Component* c) {
  // Stops a second teardown when OnDetach destroys its own component again.
  if (c->detached_) return;
  GameObject* g = c->gameObject_;
  if (c->active_) {
    c->active_ = false;
    c->OnDeactivate();
  }
  c->detached_ = true;
  // A component that never woke gets no detach hook.
  if (c->awake_) c->OnDetach();
  auto& list = g->components_;
  // Searched for only after the hooks, which may have changed the list. Erasing frees c, so only g
  // is used afterwards.
  auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  g->RecomputeHooks();
}

void ObjectRegistry::DestroyTree(GameObject* root) {
  // The tree may already be gone from the map.
  if (objects.find(root->GetInstanceID()) == objects.end()) return;
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  // Hooks can free members of the tree, so each is held through a Ref and tested before use.
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  // Disable hooks for the whole tree first, then destroy hooks, both top down.
  for (auto& r : refs) {
    if (!r) continue;
    for (size_t i = 0; i < r->components_.size(); ++i) {
      Component* c = r->components_[i].get();
      if (c->active_) {
        // Cleared before the hook, so a nested teardown does not deactivate the component twice.
        c->active_ = false;
        c->OnDeactivate();
      }
    }
  }
  for (auto& r : refs) {
    if (!r) continue;
    for (size_t i = 0; i < r->components_.size(); ++i) {
      Component* c = r->components_[i].get();
      if (c->detached_) continue;
      c->detached_ = true;
      if (c->awake_) c->OnDetach();
    }
  }
  // A hook may have freed the root itself, leaving nothing to unlink.
  if (!refs.front()) return;
  // Unlinks the root first, so neither the parent nor the scene keeps a pointer to freed memory.
  if (Transform* p = root->transform()->parent()) {
    std::erase(p->children_, root->transform());
    root->transform()->parent_ = nullptr;
  } else {
    RemoveRoot(root);
  }
  // Free children first so no freed parent is reached from a child.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    if (!*it) continue;
    GameObject* g = it->get();
    g->transform()->children_.clear();
    // Deletes the object; its destructor clears the Life, which empties remaining references.
    objects.erase(g->GetInstanceID());
  }
}

void ObjectRegistry::DestroyScene(SceneData* scene) {
  // Copied because DestroyTree removes each root from scene->roots.
  auto roots = scene->roots;
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs) {
    // A hook of an earlier root may have freed this one or moved it to another scene.
    if (!r || r->scene_ != scene) continue;
    MarkTree(r.get());
    DestroyTree(r.get());
  }
}

void ObjectRegistry::Clear() {
  // Roots first, in creation order, so every hook sees a whole hierarchy.
  for (int guard = 0; guard < 8 && !objects.empty(); ++guard) {
    // Hooks may create new objects, so the roots are gathered again on each pass, up to eight
    // times.
    std::vector<Ref<GameObject>> roots;
    for (auto& [id, g] : objects)
      if (!g->transform()->parent()) roots.emplace_back(g.get());
    for (auto& r : roots)
      if (r) {
        MarkTree(r.get());
        DestroyTree(r.get());
      }
  }
  // Frees what is left after the last pass without running the detach hooks.
  objects.clear();
  destroyQueue.clear();
  delayed.clear();
  pendingWake.clear();
  buildDepth = 0;
}

}  // namespace engine
