#pragma once

namespace content::endstage {

// The finish an arena's end stage places at the top of its stairs: the end
// passable's trigger, the row of multiplier cubes and the podium with three
// steps. Its origin is the foot of the cube row; the track runs along +z.
inline constexpr const char* kFinish = "LevelEnd/Finish";
// A wide trigger tagged "LevelEnd" for below the track: runners that drop
// into it have fallen.
inline constexpr const char* kFallZone = "LevelEnd/FallZone";

inline constexpr int kCubeCount = 5;

void RegisterEndStageTemplates();

}  // namespace content::endstage
