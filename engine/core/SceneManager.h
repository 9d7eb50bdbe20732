#pragma once
#include <functional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes registered by build index and name, built by a builder function.
// A load replaces the active scene on a later frame: the old scene's objects
// are destroyed (hooks run), the builder runs, the new objects wake up in
// hierarchy order, then `sceneLoaded` is raised. Objects moved to the
// don't-destroy scene are kept.
class SceneManager {
 public:
  using Builder = std::function<void(Scene)>;

  static void RegisterScene(int buildIndex, std::string name, Builder builder);
  static bool IsRegistered(int buildIndex);
  static bool IsRegistered(const std::string& name);
  static int sceneCountInBuildSettings();
  static int BuildIndexOf(const std::string& name);  // -1 when unknown

  // Null (and an error in the log) for a scene that is not registered.
  static AsyncOperationPtr LoadSceneAsync(int buildIndex);
  static AsyncOperationPtr LoadSceneAsync(const std::string& name);
  static void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
  static void LoadScene(const std::string& name) { LoadSceneAsync(name); }
  static bool LoadPending();

  static Scene GetActiveScene();
  static int ActiveIndex() { return GetActiveScene().buildIndex(); }

  static inline Event<Scene, LoadSceneMode> sceneLoaded;
  static inline Event<Scene> sceneUnloaded;

  // Engine side.
  static SceneData* ActiveSceneData();
  static SceneData* DataOf(const Scene& s);
  static void MoveToDontDestroyOnLoad(Object* obj);
  static Scene DontDestroyOnLoadScene();
  static void ProcessPendingLoads();
  // Frees every scene and pending load; registrations stay.
  static void Reset();
};

}  // namespace engine
