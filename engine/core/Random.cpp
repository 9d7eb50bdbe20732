#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530717959f;

std::mt19937& Generator() {
  static std::mt19937 generator(Random::kDefaultSeed);
  return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
  const uint32_t bits = Generator()() >> 8;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float a, float b) {
  const double t = value();
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  // Computed in double and clamped so that rounding never steps outside.
  const auto x = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * t);
  return std::clamp(x, lo, hi);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);  // 1 .. 2^32 - 1
  // Rejection keeps every result equally likely.
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  uint64_t draw;
  do {
    draw = Generator()();
  } while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(draw % span));
}

glm::vec3 Random::onUnitSphere() {
  // Uniform height and longitude give a uniform surface (Archimedes).
  const float z = Range(-1.0f, 1.0f);
  const float phi = Range(0.0f, kTwoPi);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(phi), ring * std::sin(phi), z};
}

glm::vec3 Random::insideUnitSphere() {
  const glm::vec3 direction = onUnitSphere();
  return direction * std::cbrt(value());
}

glm::vec2 Random::insideUnitCircle() {
  const float phi = Range(0.0f, kTwoPi);
  const float radius = std::sqrt(value());
  return {radius * std::cos(phi), radius * std::sin(phi)};
}

glm::quat Random::rotation() {
  // Shoemake's uniform unit quaternion from three uniform numbers.
  const float u1 = value();
  const float a = Range(0.0f, kTwoPi);
  const float b = Range(0.0f, kTwoPi);
  const float s1 = std::sqrt(1.0f - u1);
  const float s2 = std::sqrt(u1);
  return glm::normalize(glm::quat(s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)));
}

}  // namespace engine
