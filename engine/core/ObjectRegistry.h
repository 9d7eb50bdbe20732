#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
struct SceneData;

// Owns every game object. Destruction is deferred: Destroy marks and queues
// ids, and one flush at the end of the frame frees them, skipping what is
// already gone. Objects built by a builder (scene or template) wake up in
// hierarchy order when the outermost build ends.
class ObjectRegistry {
 public:
  static GameObject* Create(std::string name, Transform* parent);

  // Visits live game objects in creation order. Objects created during the
  // walk are not visited; objects freed during it are skipped.
  static void ForEach(const std::function<void(GameObject&)>& fn);
  static GameObject* FindById(uint64_t id);
  static size_t Count();

  static void Destroy(Object* obj, float delay);
  static void DestroyImmediate(Object* obj);
  static void ProcessDelayedDestroys(float now);
  static void FlushDestroyed();

  // Build scopes nest; hooks run when the outermost one ends.
  static void BeginBuild();
  static void EndBuild();
  static bool Building();

  // Roots of a scene, in sibling order.
  static void AddRoot(GameObject* g, SceneData* scene, int index = -1);
  static void RemoveRoot(GameObject* g);
  // Frees every object of a scene now (hooks run), except those moved away.
  static void DestroyScene(SceneData* scene);
  static void Clear();

 private:
  static void MarkTree(GameObject* g);
  static void DestroyTree(GameObject* g);
  static void DestroyComponent(Component* c);
  static void Wake(GameObject* g);
};

}  // namespace engine
