#pragma once

namespace content::scenes {

// The theme scenes 1-9, the special scenes 10-12 and the named scenes
// "BonusScene" and "IdleArcadeStage"; each opens with its level's arena.
void RegisterLevelScenes();

// The path-graph object of a level scene, with the settings the arenas'
// graphs are baked with.
void AddPathGraph();

// Build indices of the two named scenes.
inline constexpr int kBonusSceneIndex = 13;
inline constexpr int kIdleArcadeStageIndex = 14;

}  // namespace content::scenes
