#pragma once

namespace content::templates {

inline constexpr const char* kPlayerRunner = "Runners/Player";
inline constexpr const char* kAIRunner = "Runners/AI";

// Registers the player and AI runner templates and the camera rig that
// follows the player.
void RegisterRunnerTemplates();

}  // namespace content::templates
