#pragma once

namespace engine {
class Transform;
}

namespace content::scenes {

// The theme scenes 1-9, the special scenes 10-12 and the named scenes
// "BonusScene" and "IdleArcadeStage"; each opens with its level's arena.
void RegisterLevelScenes();

// The path-graph object of a level scene, with the settings the arenas'
// graphs are baked with.
void AddPathGraph();

// The countdown overlay of a mid-level interstitial, on the race scenes and
// the castle map, where the mid-level timer runs.
void AddAdCanvas(engine::Transform* parent);

// Build indices of the two named scenes.
inline constexpr int kBonusSceneIndex = 13;
inline constexpr int kIdleArcadeStageIndex = 14;

}  // namespace content::scenes
