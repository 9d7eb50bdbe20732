#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace Kvh::SceneManagement {

// The one place that loads scenes.
class LevelLoader {
 public:
  // Sets the game state to Menu (skipped without a game manager), switches
  // the chest, end and skin-unlock canvases to the loading canvas when a
  // screen switcher exists, then loads the scene asynchronously.
  static void LoadLevel(int sceneIndex);
  // The same without touching the game state.
  static void LoadLevel(const std::string& sceneName);
  static engine::Scene GetCurrentScene();
};

}  // namespace Kvh::SceneManagement
