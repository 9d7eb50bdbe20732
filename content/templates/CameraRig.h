#pragma once

namespace content::templates {

inline constexpr const char* kCameraRig = "Cameras/CameraRig";
// The first-level hint that hangs in front of the camera on the first two
// levels; loaded by key when the rig is created.
inline constexpr const char* kInfinityTutorial = "Tutorial/InfinityTutorial";
// The camera's clips; the first is its end-of-level move.
inline constexpr const char* kCameraClips = "Camera/CameraAnimation";
inline constexpr const char* kCameraEndClip = "CameraEnd";

// Registers the level camera rig (the follow on the root, the camera with its
// end animation as its first child) and the tutorial it shows.
void RegisterCameraRig();

}  // namespace content::templates
