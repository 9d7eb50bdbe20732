#pragma once
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;  // 0..1
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  // 0..1
};

enum class GradientMode { Blend, Fixed };

// Colour over a 0..1 parameter from colour keys and alpha keys.
class Gradient {
 public:
  Gradient() = default;
  // Two keys: from `a` at 0 to `b` at 1, alpha included.
  static Gradient TwoColors(Color a, Color b);

  // Keys are sorted by time; without keys the gradient is white and opaque.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  // t is clamped to 0..1. Fixed mode takes the first key at or after t.
  Color Evaluate(float t) const;

  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
