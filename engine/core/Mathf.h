#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar helpers with the semantics the game code was written against:
// angles in degrees, clamped interpolation by default, and bounds that stay
// defined when reversed.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal), not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // Defined for any bounds: below min gives min, else above max gives max.
  // With min > max that means v < min -> min, anything else -> max.
  static constexpr float Clamp(float v, float min, float max) {
    return v < min ? min : (v > max ? max : v);
  }
  static constexpr int Clamp(int v, int min, int max) {
    return v < min ? min : (v > max ? max : v);
  }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  // Mixed argument types (a float with int literals, doubles) resolve as in
  // the language the game came from: any floating argument picks the float
  // form, all-integral picks the int form. Without these the two overloads
  // make Clamp(x, 0, 1) ambiguous.
  template <class V, class L, class H>
    requires(std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>)
  static constexpr auto Clamp(V v, L min, H max) {
    if constexpr (std::is_integral_v<V> && std::is_integral_v<L> && std::is_integral_v<H>) {
      return Clamp(static_cast<int>(v), static_cast<int>(min), static_cast<int>(max));
    } else {
      return Clamp(static_cast<float>(v), static_cast<float>(min), static_cast<float>(max));
    }
  }

  // True when a and b differ by less than a millionth of the larger magnitude
  // (or by almost nothing when both are near zero).
  static bool Approximately(float a, float b);

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
  }
  static float MoveTowards(float current, float target, float maxDelta);
  // Like MoveTowards, but takes the short way round 360 degrees.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Shortest signed difference target - current, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float LerpAngle(float a, float b, float t);
  // t wrapped into [0, length]; 0 when length <= 0.
  static float Repeat(float t, float length);
  // t bouncing between 0 and length.
  static float PingPong(float t, float length);
  // Hermite ease between from and to, t clamped.
  static float SmoothStep(float from, float to, float t);
  // Critically damped spring towards target. currentVelocity is carried by the
  // caller between calls; smoothTime is about the time to reach the target.
  // A step with deltaTime <= 0 changes nothing.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  static float Abs(float f) { return std::fabs(f); }
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  template <class A, class B>
    requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
  static constexpr auto Min(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
      return Min(static_cast<int>(a), static_cast<int>(b));
    } else {
      return Min(static_cast<float>(a), static_cast<float>(b));
    }
  }
  template <class A, class B>
    requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
  static constexpr auto Max(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
      return Max(static_cast<int>(a), static_cast<int>(b));
    } else {
      return Max(static_cast<float>(a), static_cast<float>(b));
    }
  }
  // Smallest / largest of the values; 0 for an empty list.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }

  // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float f);
  // The *ToInt forms saturate at the int range; NaN gives 0.
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);
};

}  // namespace engine
