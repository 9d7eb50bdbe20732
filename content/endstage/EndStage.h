#pragma once
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::endstage {

// The finish an arena's end stage places at the foot of its stair: the
// multiplier cubes, the podium with three steps and the coloured areas. The
// first cubes lie in the pit under the stair, one under each stretch of it,
// so a runner that runs out of blocks on the way up drops onto the cube of
// how far it got; the last cube is at the top, where the stair ends, and the
// podium beyond. The track runs along +z.
inline constexpr const char* kFinish = "LevelEnd/Finish";
// A wide trigger tagged "LevelEnd" for below the track: runners that drop
// into it have fallen.
inline constexpr const char* kFallZone = "LevelEnd/FallZone";

inline constexpr int kCubeCount = 5;

// Every arena has three stage areas; the end stair leaves the last.
inline constexpr int kLastStage = 2;

// The end stair the finish is laid out for.
inline constexpr int kStairSteps = 20;
inline constexpr float kStairRise = 0.25f;
inline constexpr float kStairDepth = 1.2f;
inline constexpr float kStairWidth = 6.f;
inline constexpr float kStairLength = kStairSteps * kStairDepth;
inline constexpr float kStairTop = kStairSteps * kStairRise;
// How far below the stair's foot the pit cubes' tops lie.
inline constexpr float kPitDepth = 2.f;
// The top cube's depth along the track.
inline constexpr float kTopCubeDepth = 3.f;
// The pit runs on this far past the stair's end, under the top cube, so a
// runner dropping from the last steps still lands on a cube.
inline constexpr float kPitLength = kStairLength + 2.f;

// The podium's place along the track, beyond the top cube.
inline constexpr float kPodiumZ = kStairLength + kTopCubeDepth + 3.f;

// The coloured areas: the approach to the stair's foot, on the last stage's
// floor, and the top around the podium.
inline constexpr float kApproachDepth = 6.f;
inline constexpr float kApproachWidth = kStairWidth + 4.f;
inline constexpr float kTopWidth = 16.f;
inline constexpr float kTopEnd = kStairLength + 20.f;
// Gold decorations per area; 15 to 24 of them go when the area is created.
inline constexpr int kGoldsPerArea = 30;
// The material slot of an area tile that takes the area's colour.
inline constexpr int kAreaColourSlot = 1;
// Animation data: the tiles' pop and the stage's own animator.
inline constexpr const char* kAreaClips = "EndStage/AreaTile";
inline constexpr const char* kFinishAnimator = "EndStage/Finish";

// The end passable's trigger, `width` wide: entering it starts the climb to
// the cubes (the last stage is passed).
engine::GameObject* EndPassable(engine::Transform* parent, glm::vec3 local, float width);

void RegisterEndStageTemplates();

}  // namespace content::endstage
