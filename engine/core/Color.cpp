/*
 * Converts colours between RGB, HSV and hex text, blends them and does channel arithmetic. No
 * state is kept between calls: inputs are copies or views, and results are returned or written
 * through references. Arithmetic and blending do not clamp channels, so HDR values pass through.
 * Hex parsing builds up from digits to bytes to a colour and gives up with nullopt on bad text.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two hex digits as a channel in [0, 1]; nullopt on a bad digit.
std::optional<float> HexByte(std::string_view text, size_t at) {
  const int hi = HexDigit(text[at]);
  const int lo = HexDigit(text[at + 1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  // Dividing by 255 makes FF exactly 1 (15 * 16 + 15 = 255); 80 gives 128 / 255, about 0.502.
  return static_cast<float>(hi * 16 + lo) / 255.0f;
}
}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color out(v, v, v, 1.0f);
  if (s == 0.0f) return out;
  if (v == 0.0f) return black();

  if (!std::isfinite(h)) h = 0.0f;
  // The whole part of h * 6 picks one of six sectors and f is the position inside it. With s = v =
  // 1, h = 0.25 gives 1.5: sector 1, f = 0.5, q = 0.5, so (0.5, 1, 0).
  const float scaled = h * 6.0f;
  const float sectorFloor = std::floor(scaled);
  const float f = scaled - sectorFloor;
  // Hue wraps, so 1.0 is red again and negative hues count backwards.
  int sector = static_cast<int>(std::fmod(sectorFloor, 6.0f));
  // fmod keeps the sign: h = -0.1 floors to -1, which becomes sector 5, the same as for h = 0.9.
  if (sector < 0) sector += 6;

  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: out = {v, t, p, 1}; break;
    case 1: out = {q, v, p, 1}; break;
    case 2: out = {p, v, t, 1}; break;
    case 3: out = {p, q, v, 1}; break;
    case 4: out = {t, p, v, 1}; break;
    default: out = {v, p, q, 1}; break;
  }
  if (!hdr) {
    out.r = Mathf::Clamp01(out.r);
    out.g = Mathf::Clamp01(out.g);
    out.b = Mathf::Clamp01(out.b);
  }
  return out;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float max = std::max({rgb.r, rgb.g, rgb.b});
  const float min = std::min({rgb.r, rgb.g, rgb.b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // A grey has no hue, and leaving here avoids dividing by a zero delta below.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sixths;
  // The offset 0, 2 or 4 centres the hue on red, green or blue; the other two channels shift it by
  // at most one sixth. (1, 0, 0.6) gives -0.6, then -0.1, which wraps to 0.9.
  if (max == rgb.r) {
    sixths = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    sixths = (rgb.b - rgb.r) / delta + 2.0f;
  } else {
    sixths = (rgb.r - rgb.g) / delta + 4.0f;
  }
  h = sixths / 6.0f;
  if (h < 0.0f) h += 1.0f;
  // Adding 1 to a tiny negative hue can round to exactly 1.0, which must become 0 to keep h below
  // 1.
  if (h >= 1.0f) h -= 1.0f;
}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// A t outside [0, 1] extrapolates: going from 0 to 1 with t = 1.5 gives 1.5.
Color Color::LerpUnclamped(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

float Color::SqrDistance(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da;
}

std::optional<Color> Color::FromHex(std::string_view text) {
  // The size test comes first, so text[0] is not read from an empty view and the offsets below
  // stay in range.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  const auto r = HexByte(text, 1);
  const auto g = HexByte(text, 3);
  const auto b = HexByte(text, 5);
  const auto a = text.size() == 9 ? HexByte(text, 7) : std::optional<float>(1.0f);
  if (!r || !g || !b || !a) return std::nullopt;
  return Color(*r, *g, *b, *a);
}

float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color& Color::operator+=(Color o) { return *this = *this + o; }
Color& Color::operator-=(Color o) { return *this = *this - o; }
Color& Color::operator*=(Color o) { return *this = *this * o; }
Color& Color::operator*=(float f) { return *this = *this * f; }
Color& Color::operator/=(float f) { return *this = *this / f; }

Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
Color operator*(float f, Color c) { return c * f; }
Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }

}  // namespace engine
