#pragma once

namespace engine {
class Transform;
}

namespace content::templates {

// The name tag above a runner: a small world-space canvas with the text.
// The player's tag shows the player's name, an AI's a drawn nickname.
void AddNameTag(engine::Transform* runner, bool isPlayer);

}  // namespace content::templates
