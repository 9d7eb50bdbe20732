#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// An object template: a registered builder that makes a fresh hierarchy.
// Instantiating runs the builder and then wakes every new object in
// hierarchy order (creation and enable hooks) before returning.
class Template {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;

  Template() = default;
  explicit Template(std::string path) : path_(std::move(path)) {}

  static void Register(const std::string& path, Builder builder);
  static bool Exists(const std::string& path);
  // An empty template when nothing is registered under the path.
  static Template Find(const std::string& path);
  static void ClearRegistry();

  const std::string& path() const { return path_; }
  bool valid() const { return !path_.empty() && Exists(path_); }
  explicit operator bool() const { return valid(); }

 private:
  std::string path_;
};

GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

// Instantiates and returns the root's component of type T (null if absent).
template <class T>
T* Instantiate(const Template& t, Transform* parent = nullptr);

// Runs `fn` as one build: objects it creates wake when it returns.
void BuildScope(const std::function<void()>& fn);

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Instantiate(const Template& t, Transform* parent) {
  GameObject* g = Instantiate(t, parent);
  return g ? g->GetComponent<T>() : nullptr;
}
