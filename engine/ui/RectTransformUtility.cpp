/*
 * Converts points between the screen, the world and an element's local space, and tests elements
 * for overlap. The conversions build on each other: the containment test uses the local point,
 * which comes from the world point on the element's plane. If no world point exists, the local
 * conversion returns nullopt and the containment test returns false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Separating-axis test of two convex quads in the x/y plane.
bool QuadsOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
  // Projects both quads onto the normal of each edge of either quad; one axis with a gap proves
  // them apart. The normals keep their length, because only the order of the projections matters.
  for (const auto* q : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const glm::vec2 e = (*q)[(i + 1) % 4] - (*q)[i];
      const glm::vec2 n{-e.y, e.x};
      // A zero-length edge has no normal. Used as an axis, it would project every point to 0 and
      // report a gap that is not there.
      if (n.x == 0.f && n.y == 0.f) continue;
      float aMin = 1e30f, aMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
      for (auto& p : a) {
        const float d = glm::dot(p, n);
        aMin = std::min(aMin, d);
        aMax = std::max(aMax, d);
      }
      for (auto& p : b) {
        const float d = glm::dot(p, n);
        bMin = std::min(bMin, d);
        bMax = std::max(bMax, d);
      }
      // Equality counts as a gap, so ranges 0 to 10 and 10 to 20 do not overlap.
      if (aMax <= bMin || bMax <= aMin) return false;
    }
  }
  return true;
}

std::array<glm::vec2, 4> Flat(const RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  return {glm::vec2(c[0]), glm::vec2(c[1]), glm::vec2(c[2]), glm::vec2(c[3])};
}
}  // namespace

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const glm::vec3& world) {
  if (!cam) return {world.x, world.y};
  const glm::vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

std::optional<glm::vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt,
                                                                                  glm::vec2 screenPoint,
                                                                                  const Camera* cam) {
  // Without a camera, x and y pass through unchanged and the depth is the element's own.
  if (!cam) return glm::vec3(screenPoint.x, screenPoint.y, rt.transform()->position().z);
  // Intersect the camera ray through the point with the element's plane.
  const glm::vec3 origin = cam->transform()->position();
  const glm::vec3 far = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.f});
  const glm::vec3 dir = far - origin;
  const glm::vec3 n = rt.transform()->rotation() * glm::vec3(0, 0, 1);
  const float denom = glm::dot(dir, n);
  // The ray runs nearly parallel to the plane, and dividing by denom would give a huge or
  // undefined t.
  if (std::abs(denom) < 1e-8f) return std::nullopt;
  const float t = glm::dot(rt.transform()->position() - origin, n) / denom;
  // A negative t puts the plane behind the ray's origin. dir is not normalized, so t is a multiple
  // of dir and not a distance.
  if (t < 0) return std::nullopt;
  return origin + dir * t;
}

std::optional<glm::vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt,
                                                                                  glm::vec2 screenPoint,
                                                                                  const Camera* cam) {
  auto world = ScreenPointToWorldPointInRectangle(rt, screenPoint, cam);
  if (!world) return std::nullopt;
  const glm::vec3 local = rt.transform()->InverseTransformPoint(*world);
  return glm::vec2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, glm::vec2 screenPoint,
                                                        const Camera* cam) {
  auto local = ScreenPointToLocalPointInRectangle(rt, screenPoint, cam);
  // Both the point and rect() are in local space, so the element's rotation and scale are already
  // accounted for.
  return local && rt.rect().Contains(*local);
}

bool RectTransformUtility::Overlaps(const RectTransform& a, const RectTransform& b) { return QuadsOverlap(Flat(a), Flat(b)); }

}  // namespace engine
