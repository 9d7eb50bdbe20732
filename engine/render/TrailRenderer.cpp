/*
 * Turns an object's movement into a list of ageing points, oldest first. Activation adds the trail
 * to RenderSystem, which then advances it each frame.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
  return points_[static_cast<size_t>(index)].position;
}

std::vector<glm::vec3> TrailRenderer::GetPositions() const {
  std::vector<glm::vec3> out;
  out.reserve(points_.size());
  for (auto& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::Advance(float dt) {
  for (auto& p : points_) p.age += dt;
  std::erase_if(points_, [this](const Point& p) { return p.age > time; });
  // Ageing has already run, so a trail that stops emitting still fades out.
  if (!emitting) return;
  const glm::vec3 here = transform()->position();
  // Distance is measured from the last kept point, so slow movement adds up over frames.
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0.f});
}

void TrailRenderer::OnActivate() { RenderSystem::Add(this); }
void TrailRenderer::OnDeactivate() { RenderSystem::Remove(this); }

}  // namespace engine
