#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// RGBA colour in floats, usually in [0, 1] (HDR values may go above 1).
// A default-constructed Color is (0, 0, 0, 0), i.e. clear, as in the engine
// the game was written for; Color(r, g, b) is opaque.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator glm::vec4() const { return {r, g, b, a}; }
  constexpr glm::vec4 ToVec4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // A warm yellow, not (1, 1, 0): the value the game's colours were tuned with.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // h, s, v in [0, 1] (h wraps); alpha is 1. Without hdr the channels are
  // clamped to [0, 1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  // Alpha is ignored; h in [0, 1), grey gives h = s = 0.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);

  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);
  // Squared distance over all four channels; the game's own colour equality
  // compares this against a small threshold rather than using ==.
  static float SqrDistance(Color a, Color b);

  // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nothing else.
  static std::optional<Color> FromHex(std::string_view text);

  // Perceived brightness (BT.601 weights) and the largest of r, g, b.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;

  Color& operator+=(Color o);
  Color& operator-=(Color o);
  Color& operator*=(Color o);
  Color& operator*=(float f);
  Color& operator/=(float f);
};

// Channel-wise arithmetic, alpha included.
Color operator+(Color a, Color b);
Color operator-(Color a, Color b);
Color operator*(Color a, Color b);
Color operator*(Color c, float f);
Color operator*(float f, Color c);
Color operator/(Color c, float f);
// Exact comparison of all four channels.
constexpr bool operator==(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(Color a, Color b) { return !(a == b); }

}  // namespace engine
