#pragma once

namespace content {

// The game's physics layers (names are what the game code looks up).
inline constexpr int kPlayerLayer = 6;
inline constexpr int kGroundLayer = 7;
inline constexpr int kCollectibleLayer = 8;
inline constexpr int kPassableTargetLayer = 9;  // passable target holders, looked up by number
inline constexpr int kObstacleLayer = 10;
inline constexpr int kAStarBlockerLayer = 11;
// The runners' hit and chase triggers: they meet only each other, so steps,
// passables and blocks never take them for a runner.
inline constexpr int kInteractionLayer = 12;

// Names the layers above and sets which meet.
void RegisterLayers();

}  // namespace content
