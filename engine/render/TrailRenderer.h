#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object: while emitting, the object's position is
// recorded each frame once it has moved minVertexDistance, and points older
// than `time` seconds (game time) fall away.
class TrailRenderer : public Renderer {
 public:
  float time = 5.f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.f;
  float endWidth = 1.f;
  Gradient colorGradient;
  bool emitting = true;

  // Removes every point.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const;
  std::vector<glm::vec3> GetPositions() const;

  // One frame: age the points, drop old ones, add the current position.
  void Advance(float dt);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct Point {
    glm::vec3 position;
    float age;
  };
  std::vector<Point> points_;
};

}  // namespace engine
