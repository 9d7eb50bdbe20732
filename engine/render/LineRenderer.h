#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through set points.
class LineRenderer : public Renderer {
 public:
  float startWidth = 1.f;
  float endWidth = 1.f;
  float widthMultiplier = 1.f;
  Gradient colorGradient;
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the old points and adds points at the origin.
  void SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n), glm::vec3(0.f)); }
  // Out-of-range indices are ignored (set) or read as the origin (get).
  void SetPosition(int index, glm::vec3 p);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> ps) { positions_ = std::move(ps); }
  const std::vector<glm::vec3>& positions() const { return positions_; }

  Color startColor() const { return colorGradient.Evaluate(0.f); }
  Color endColor() const { return colorGradient.Evaluate(1.f); }
  void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }

 private:
  std::vector<glm::vec3> positions_;
};

}  // namespace engine
