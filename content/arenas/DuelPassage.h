#pragma once
#include <string>

namespace engine {
class Transform;
}

namespace content::arenas {

// The bonus scene's duel passage around the player's start spot of arena
// `arenaName`, with its closed hop forward, the duel's start spot and the
// duel's two AI runners (inactive until the duel starts).
void AddDuelPassage(engine::Transform* elements, const std::string& arenaName);

}  // namespace content::arenas
