#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene as state: projection, clear settings and an optional
// render target. Screen conversions use Screen's size (or the target's).
class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  bool orthographic = false;
  float orthographicSize = 5.f;
  float depth = 0.f;  // draw order among cameras
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.f};
  // Rendered into this texture instead of the screen when set.
  std::shared_ptr<RenderTexture> targetTexture;

  // The first active, enabled camera tagged "MainCamera" (nullptr if none).
  static Camera* main();
  // Active, enabled cameras in order of activation.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::mat4 projectionMatrix() const;
  glm::mat4 worldToCameraMatrix() const;

  // Screen points are in pixels from the bottom-left corner; z is the
  // distance from the camera in world units.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
