#include "game/core/LevelLoader.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

namespace Kvh::SceneManagement {
namespace {
void ToLoadingCanvas() {
  if (UIManager* ui = UIManager::instance.get()) {
    ui->ChestToLoadingCanvas();
    ui->EndToLoadingCanvas();
    ui->SkinToLoadingCanvas();
  }
}
}  // namespace

void LevelLoader::LoadLevel(int sceneIndex) {
  // A scene started without the boot scene has no game manager: there is no
  // state to reset then.
  if (auto* gm = Core::GameManager::Instance.get()) gm->gameState = GameStateMods::Menu;
  ToLoadingCanvas();
  engine::SceneManager::LoadSceneAsync(sceneIndex);
}

void LevelLoader::LoadLevel(const std::string& sceneName) {
  ToLoadingCanvas();
  engine::SceneManager::LoadSceneAsync(sceneName);
}

engine::Scene LevelLoader::GetCurrentScene() { return engine::SceneManager::GetActiveScene(); }

}  // namespace Kvh::SceneManagement
