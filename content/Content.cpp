#include "content/Content.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/LevelScenes.h"

namespace content {

void RegisterAll() {
  scenes::RegisterBootScene();
  scenes::RegisterLevelScenes();
}

std::string ContentDir() { return FEN_CONTENT_DIR; }

}  // namespace content
