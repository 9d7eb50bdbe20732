#pragma once

namespace content::templates {

inline constexpr const char* kCameraRig = "Cameras/CameraRig";

// Registers the level camera rig: the follow on the root, the camera as its
// first child.
void RegisterCameraRig();

}  // namespace content::templates
