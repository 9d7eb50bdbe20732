/*
 * Keeps a list of the currently activated cameras and answers view and projection queries from a
 * camera's public fields and its transform. The viewport conversions do the geometry; the screen
 * conversions wrap them and only scale by the pixel size. Nothing is cached, so a changed field or
 * a moved transform shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Active() {
  static std::vector<Camera*> v;
  return v;
}
}  // namespace

void Camera::OnActivate() {
  auto& v = Active();
  // Runs whenever the list is empty, so also after the last camera has left and a new one arrives.
  // The hook drops the raw pointers at shutdown.
  if (v.empty()) Application::OnShutdown("engine.render.cameras", [] { Active().clear(); });
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Camera::OnDeactivate() { std::erase(Active(), this); }

Camera* Camera::main() {
  for (auto* c : Active())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Active(); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
float Camera::aspect() const {
  const int h = pixelHeight();
  // A target without height gives 1 instead of a division by zero.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    // orthographicSize is half the view height: size 5 at aspect 2 spans -10..10 by -5..5.
    const float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Camera space looks down +z; flip z for the usual right-handed projection.
  const glm::mat4 rigid = glm::translate(glm::mat4(1.f), transform()->position()) * glm::mat4_cast(transform()->rotation());
  // The rigid matrix leaves out the object's scale, so scaling the object does not distort the
  // view. The flip comes after the inverse: a point 10 units ahead ends up at z = -10.
  return glm::scale(glm::mat4(1.f), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(transform()->rotation()) * (world - transform()->position());
  const float z = local.z;
  float halfH, halfW;
  if (orthographic) {
    halfH = orthographicSize;
  } else {
    // The divisor is kept away from zero for points in the camera's plane. The returned z stays
    // unchanged and is negative behind the camera.
    const float d = std::fabs(z) > 1e-6f ? z : 1e-6f;
    halfH = d * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  }
  halfW = halfH * aspect();
  return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& vp) const {
  // With a 90 degree view and z = 10, halfH is 10, so vp.y = 0.75 lands 5 units above the view
  // axis.
  float halfH = orthographic ? orthographicSize : vp.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float halfW = halfH * aspect();
  const glm::vec3 local{(vp.x * 2.f - 1.f) * halfW, (vp.y * 2.f - 1.f) * halfH, vp.z};
  return transform()->position() + transform()->rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
  const float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
  return ViewportToWorldPoint({s.x / w, s.y / h, s.z});
}

}  // namespace engine
