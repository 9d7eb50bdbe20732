#pragma once

namespace content::templates {

inline constexpr const char* kPlayerRunner = "Runners/Player";
// The player of the bonus scene: the bonus level end and the duel's side.
inline constexpr const char* kBonusPlayerRunner = "Runners/BonusPlayer";
// The duel's start spot in the bonus scene, found by the bonus player.
inline constexpr const char* kBossStartPoint = "BossStart";
inline constexpr const char* kAIRunner = "Runners/AI";
// An AI runner with the state-machine brain, for the boss and duel scenes.
inline constexpr const char* kAIBossRunner = "Runners/AIBoss";
// The runners' animator state machine (a data asset).
inline constexpr const char* kRunnerAnimator = "Animators/Runner";
// Top speed of the runners' path rides (units per second): a slide rides at
// its own base speed and a trampoline starts at full speed.
inline constexpr float kPathMaxSpeed = 20.f;

// Registers the player and AI runner templates and the camera rig that
// follows the player.
void RegisterRunnerTemplates();

}  // namespace content::templates
