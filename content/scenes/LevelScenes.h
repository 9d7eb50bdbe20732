#pragma once

namespace content::scenes {

// The theme scenes 1-9, the special scenes 10-12 and the named scenes
// "BonusScene" and "IdleArcadeStage". Empty for now: the arenas fill them.
void RegisterLevelScenes();

// Build indices of the two named scenes.
inline constexpr int kBonusSceneIndex = 13;
inline constexpr int kIdleArcadeStageIndex = 14;

}  // namespace content::scenes
