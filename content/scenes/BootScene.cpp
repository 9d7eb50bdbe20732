#include "content/scenes/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content::scenes {

void RegisterBootScene() {
  engine::SceneManager::RegisterScene(0, "Boot", [](engine::Scene) { engine::GameObject::Create("Boot"); });
}

}  // namespace content::scenes
