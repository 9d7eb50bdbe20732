#pragma once
#include <cmath>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"

namespace engine {

// The arithmetic a tween needs for one value type: interpolation (eased
// positions may leave [0, 1]), the change between two values, applying a
// change, and repeating it (incremental loops, relative end values).
template <class T>
struct TweenValue {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                    std::is_same_v<T, glm::vec4>,
                "no TweenValue for this type");
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Delta(const T& from, const T& to) { return to - from; }
  static T Apply(const T& base, const T& delta) { return base + delta; }
  static T Repeat(const T& delta, int times) { return delta * static_cast<float>(times); }
};

template <>
struct TweenValue<int> {
  static int Lerp(int a, int b, float t) { return a + static_cast<int>(std::lround(static_cast<float>(b - a) * t)); }
  static int Delta(int from, int to) { return to - from; }
  static int Apply(int base, int delta) { return base + delta; }
  static int Repeat(int delta, int times) { return delta * times; }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
  static Color Delta(Color from, Color to) { return to - from; }
  static Color Apply(Color base, Color delta) { return base + delta; }
  static Color Repeat(Color delta, int times) { return delta * static_cast<float>(times); }
};

// Rotations: the shortest arc; a change is the rotation from one to the other.
template <>
struct TweenValue<glm::quat> {
  static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, t));
  }
  static glm::quat Delta(const glm::quat& from, const glm::quat& to) { return to * glm::inverse(from); }
  static glm::quat Apply(const glm::quat& base, const glm::quat& delta) { return glm::normalize(delta * base); }
  static glm::quat Repeat(const glm::quat& delta, int times) {
    glm::quat q(1, 0, 0, 0);
    for (int i = 0; i < times; ++i) q = delta * q;
    return glm::normalize(q);
  }
};

}  // namespace engine
