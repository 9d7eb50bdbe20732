#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What the scene manager keeps for a loaded scene.
struct SceneData {
  uint64_t handle = 0;
  int buildIndex = -1;
  std::string name;
  std::vector<GameObject*> roots;
  bool isLoaded = false;
};

// A value handle to a loaded (or once loaded) scene.
class Scene {
 public:
  Scene() = default;
  explicit Scene(const SceneData* d)
      : handle_(d ? d->handle : 0), buildIndex_(d ? d->buildIndex : -1), name_(d ? d->name : std::string()) {}

  uint64_t handle() const { return handle_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool IsValid() const { return handle_ != 0; }
  bool isLoaded() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

 private:
  uint64_t handle_ = 0;
  int buildIndex_ = -1;
  std::string name_;
};

}  // namespace engine
