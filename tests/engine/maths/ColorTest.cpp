/*
 * Checks Color's HSV conversion, arithmetic, comparison and hex parsing against values worked out
 * by hand. Computed colours go through Near, which allows for rounding, while == is kept for
 * results that must match exactly. Alpha counts as a full fourth channel in the distance and in
 * the operators, so a wrong alpha fails as well.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

using engine::Color;

namespace {

::testing::AssertionResult Near(Color got, Color want, float tolerance = 1e-5f) {
  // Both sides are squared, which avoids a square root. The default 1e-5 therefore allows a
  // squared distance of 1e-10 over all four channels together.
  if (Color::SqrDistance(got, want) <= tolerance * tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", "
                                       << got.a << "), want (" << want.r << ", " << want.g << ", "
                                       << want.b << ", " << want.a << ")";
}

TEST(Color, DefaultIsClearAndThreeChannelsAreOpaque) {
  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_EQ(Color::grey(), Color::gray());
  // The named yellow is not full red plus full green, which is why the hue table spells out
  // Color(1, 1, 0).
  EXPECT_NE(Color::yellow(), Color(1, 1, 0));
}

struct HsvCase {
  float h, s, v;
  Color rgb;
};

TEST(Color, HSVToRGBGivesKnownColours) {
  // Worked example for (0.25, 0.5, 0.8): hue times 6 is 1.5, halfway through the second sector,
  // where green is the maximum at 0.8. The minimum is 0.8 * (1 - 0.5) = 0.4 for blue, and red on
  // its way down is 0.8 * (1 - 0.5 * 0.5) = 0.6.
  const HsvCase cases[] = {
      {0.0f, 1, 1, Color::red()},
      {1.0f / 6, 1, 1, Color(1, 1, 0)},
      {1.0f / 3, 1, 1, Color::green()},
      {0.5f, 1, 1, Color::cyan()},
      {2.0f / 3, 1, 1, Color::blue()},
      {5.0f / 6, 1, 1, Color::magenta()},
      {1.0f, 1, 1, Color::red()},       // hue wraps
      {-1.0f / 3, 1, 1, Color::blue()},  // and counts backwards
      {0.7f, 0, 0.5f, Color::gray()},    // no saturation: hue ignored
      {0.25f, 0.5f, 0.8f, Color(0.6f, 0.8f, 0.4f)},
      {0.3f, 1, 0, Color::black()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "HSV(" << c.h << ", " << c.s << ", " << c.v << ")");
    EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb));
  }
}

TEST(Color, HSVRoundTripsThroughRGB) {
  const Color colours[] = {Color::red(),         Color(0.2f, 0.4f, 0.6f), Color(0.9f, 0.1f, 0.7f),
                           Color(0.3f, 0.3f, 0.3f), Color(1, 0.5f, 0),       Color::black(),
                           Color::white(),       Color(0.05f, 0.9f, 0.85f), Color::yellow()};
  for (const Color& c : colours) {
    // Starting at -1, outside the valid range, makes an output that was left unset show up.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c, h, s, v);
    SCOPED_TRACE(testing::Message() << "h " << h << " s " << s << " v " << v);
    EXPECT_GE(h, 0.0f);
    // The hue range is half open: red comes back as 0, not 1, so a colour has one hue value.
    EXPECT_LT(h, 1.0f);
    EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), c));
  }
  float h, s, v;
  // A grey has no hue of its own. The result is fixed at 0 so that callers get a defined value.
  Color::RGBToHSV(Color(0.4f, 0.4f, 0.4f), h, s, v);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_FLOAT_EQ(v, 0.4f);
}

TEST(Color, HdrValuesAreKeptOnlyWhenAskedFor) {
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 1, 2, true), Color(2, 0, 0)));
  // Without the HDR flag, a value of 2 is limited to 1 and gives plain red.
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 1, 2, false), Color(1, 0, 0)));
}

TEST(Color, ArithmeticLerpAndDistance) {
  const Color a(0.2f, 0.4f, 0.6f, 1.0f);
  const Color b(0.6f, 0.0f, 0.2f, 0.0f);
  EXPECT_TRUE(Near(Color::Lerp(a, b, 0.5f), Color(0.4f, 0.2f, 0.4f, 0.5f)));
  EXPECT_TRUE(Near(Color::Lerp(a, b, 3.0f), b));
  // Extrapolates past b: red is 0.2 + 2 * (0.6 - 0.2) = 1.0 and alpha is 1 + 2 * (0 - 1) = -1.
  // Lerp above limits its factor of 3 to 1 and stops at b.
  EXPECT_TRUE(Near(Color::LerpUnclamped(a, b, 2.0f), Color(1.0f, -0.4f, -0.2f, -1.0f)));
  EXPECT_TRUE(Near(a + b, Color(0.8f, 0.4f, 0.8f, 1.0f)));
  EXPECT_TRUE(Near(a - b, Color(-0.4f, 0.4f, 0.4f, 1.0f)));
  EXPECT_TRUE(Near(a * b, Color(0.12f, 0.0f, 0.12f, 0.0f)));
  EXPECT_TRUE(Near(a * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f)));
  EXPECT_EQ(a * 0.5f, 0.5f * a);
  EXPECT_TRUE(Near(a / 2.0f, a * 0.5f));
  Color c = a;
  c *= 2.0f;
  c -= a;
  EXPECT_TRUE(Near(c, a));

  // 1 + 4 + 0 + 4 = 9, with the last 4 coming from alpha.
  EXPECT_FLOAT_EQ(Color::SqrDistance(Color(0, 0, 0, 0), Color(1, 2, 0, 2)), 9.0f);
  // Equality is exact; the game's tolerant comparison goes through SqrDistance.
  const Color nearly(0.2f + 1e-7f, 0.4f, 0.6f, 1.0f);
  // 1e-7 is several float steps at 0.2, so the two values really differ, yet its square is far
  // below 1e-10.
  EXPECT_NE(nearly, a);
  EXPECT_LT(Color::SqrDistance(nearly, a), 1e-10f);

  const glm::vec4 v = a;
  EXPECT_EQ(v, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(Color(v), a);
}

TEST(Color, FromHexReadsSixOrEightDigits) {
  const auto orange = Color::FromHex("#FF8000");
  ASSERT_TRUE(orange);
  // Hex 80 is 128, and channels are divided by 255, so it is slightly more than one half. Six
  // digits leave alpha at 1.
  EXPECT_EQ(*orange, Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  const auto translucent = Color::FromHex("#1a2B3c80");
  ASSERT_TRUE(translucent);
  EXPECT_EQ(*translucent, Color(26.0f / 255, 43.0f / 255, 60.0f / 255, 128.0f / 255));

  // Covers a missing hash, wrong digit counts and characters that are not hex digits. The space,
  // minus sign and trailing newline matter because lenient number parsers may accept them. Failure
  // is an empty optional, not a default colour.
  for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF8000F", "#FF8000FF00", "#GG8000", "#FF 800",
                          "#-F8000", "FF8000FF", "#FF8000\n"}) {
    EXPECT_FALSE(Color::FromHex(bad)) << '"' << bad << '"';
  }
}

}  // namespace
