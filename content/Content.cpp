#include "content/Content.h"

#include "content/scenes/BootScene.h"

namespace content {

void RegisterAll() { scenes::RegisterBootScene(); }

std::string ContentDir() { return FEN_CONTENT_DIR; }

}  // namespace content
