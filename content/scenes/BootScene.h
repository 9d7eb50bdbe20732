#pragma once

namespace content::scenes {

// Build index 0: the scene the game opens in.
void RegisterBootScene();

}  // namespace content::scenes
