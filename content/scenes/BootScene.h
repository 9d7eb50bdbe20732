#pragma once

namespace content::scenes {

// Build index 0: the scene the game opens in. Its kept objects (the game
// manager with the play records, the sound manager, the font manager, the
// ad framework)
// persist across scene loads.
void RegisterBootScene();

}  // namespace content::scenes
