/*
 * Pins the results of the scalar maths helpers: clamping, rounding, interpolation, angles in
 * degrees, approximate comparison and damped motion. Most are plain functions checked against
 * expected values, with exact equality where a float holds the answer and a tolerance where the
 * arithmetic rounds. Damping differs in that it carries a velocity between calls through a
 * reference argument, so its tests set that velocity first and follow it from frame to frame.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

using engine::Mathf;

namespace {

struct ClampCase {
  float v, min, max, expected;
};

// The max test runs only when the min test did not apply. With bounds (10, 0), 5 is below 10 and
// gives 10; applying max afterwards would turn that into 0.
TEST(Mathf, ClampFollowsMinThenMaxEvenWhenBoundsAreReversed) {
  const ClampCase cases[] = {
      {5, 0, 10, 5},    {-1, 0, 10, 0},  {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10},
      // Reversed: below min gives min, anything else gives max.
      {-5, 10, 0, 10},  {5, 10, 0, 10},  {10, 10, 0, 0},  {15, 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Clamp(" << c.v << ", " << c.min << ", " << c.max << ")");
    EXPECT_EQ(Mathf::Clamp(c.v, c.min, c.max), c.expected);
    // The table holds whole numbers, so the casts lose nothing and the same rows serve the int
    // overload.
    EXPECT_EQ(Mathf::Clamp(static_cast<int>(c.v), static_cast<int>(c.min), static_cast<int>(c.max)),
              static_cast<int>(c.expected));
  }
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

struct RoundCase {
  float v;
  int round, floor, ceil;
};

TEST(Mathf, MixedArgumentTypesPickTheFloatForm) {
  // These checks run at compile time: one float argument makes the whole call float, while a long
  // mixed with ints resolves to the int form instead of being ambiguous.
  static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
  static_assert(std::is_same_v<decltype(Mathf::Clamp(2L, 0, 1)), int>);
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Clamp(1.5, 0.0, 1.0), 1.0f);
  EXPECT_EQ(Mathf::Max(2.5f, 3), 3.0f);
  EXPECT_EQ(Mathf::Min(2.5, 3), 2.5f);
  EXPECT_EQ(Mathf::Max(7u, 3), 7);
}

TEST(Mathf, RoundingHalvesGoToEven) {
  // 0.49999997 and 8388609 catch rounding done by adding 0.5 and flooring. In float the first sum
  // rounds up to 1.0, and the second, 8388609.5, cannot be stored and becomes 8388610.
  const RoundCase cases[] = {
      {0.5f, 0, 0, 1},    {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},   {3.5f, 4, 3, 4},
      {-0.5f, 0, -1, 0},  {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},
      {2.6f, 3, 2, 3},    {-2.6f, -3, -3, -2}, {7.0f, 7, 7, 7},    {0.49999997f, 0, 0, 1},
      {8388609.0f, 8388609, 8388609, 8388609},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "v = " << c.v);
    EXPECT_EQ(Mathf::RoundToInt(c.v), c.round);
    // For -0.5 the result may be -0.0, which compares equal to 0.0.
    EXPECT_EQ(Mathf::Round(c.v), static_cast<float>(c.round));
    EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil);
  }
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
  // Converting an out-of-range float or a NaN to int is undefined in C++, so these inputs need
  // fixed answers: the nearer int limit, and 0 for NaN.
  EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e10f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, InterpolationClampsUnlessAskedNotTo) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
  EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
  // Reversed ends work too: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
  EXPECT_EQ(Mathf::InverseLerp(0, 10, -5), 0.0f);
  // Equal ends would divide by zero; the answer is fixed at 0.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
  // With t = 0.25, t * t * (3 - 2t) is 0.15625, and ten times that is 1.5625.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 30), 10.0f);
}

struct AngleCase {
  const char* what;
  float got, expected;
};

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
  // A difference of 340 becomes -20, and exactly half a turn stays +180. Results are not wrapped:
  // LerpAngle(10, 350, 2) clamps t to 1 and ends at 10 - 20 = -10. MoveTowardsAngle returns the
  // target as given once it is in reach, so 10 and not 370. PingPong with length 3 repeats after
  // 6, so 7 acts like 1.
  const AngleCase cases[] = {
      {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
      {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
      {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0, 180), 180},
      {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0, 540), 180},
      {"DeltaAngle(0, -190)", Mathf::DeltaAngle(0, -190), 170},
      {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
      {"LerpAngle(10, 350, 2)", Mathf::LerpAngle(10, 350, 2), -10},
      {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle(350, 10, 30)", Mathf::MoveTowardsAngle(350, 10, 30), 10},
      {"Repeat(370, 360)", Mathf::Repeat(370, 360), 10},
      {"Repeat(-10, 360)", Mathf::Repeat(-10, 360), 350},
      {"Repeat(5, 0)", Mathf::Repeat(5, 0), 0},
      {"PingPong(2, 3)", Mathf::PingPong(2, 3), 2},
      {"PingPong(4, 3)", Mathf::PingPong(4, 3), 2},
      {"PingPong(6, 3)", Mathf::PingPong(6, 3), 0},
      {"PingPong(7, 3)", Mathf::PingPong(7, 3), 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  // 1.0f + 1e-7f is the very next float after 1. The tolerance grows with the values, so a gap of
  // 0.5 passes at a million. Near zero a small absolute floor takes over, which admits the
  // smallest denormal but not 1e-30.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SignAndListMinMax) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Max({1.0f, 5.0f, 3.0f}), 5.0f);
  EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
  EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(Mathf, SmoothDampFirstStepMatchesTheCriticallyDampedSpring) {
  float velocity = 0.0f;
  // omega = 2, x = 0.2, decay = 1 / (1 + x + 0.48x^2 + 0.235x^3).
  const float decay = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
  // Worked by hand: the offset from the target is -10 and the step term is (0 + 2 * -10) * 0.1 =
  // -2, so the new value is 10 + (-10 - 2) * decay and the new velocity is (0 - 2 * -2) * decay.
  const float out = Mathf::SmoothDamp(0, 10, velocity, 1.0f, Mathf::Infinity, 0.1f);
  EXPECT_NEAR(out, 10.0f - 12.0f * decay, 1e-5f);
  EXPECT_NEAR(velocity, 4.0f * decay, 1e-5f);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootAndRespectsMaxSpeed) {
  const float dt = 1.0f / 60.0f;
  float value = 0.0f, velocity = 0.0f, previous = 0.0f;
  // 600 frames make 10 seconds. At 5 units per second the distance of 10 takes at least 2, and the
  // rest is time to settle.
  for (int frame = 0; frame < 600; ++frame) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 5.0f, dt);
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    ASSERT_GE(value, previous);
    ASSERT_LE(value - previous, 5.0f * dt + 1e-4f) << "faster than maxSpeed at frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // A zero smooth time is floored, and a zero step changes nothing.
  velocity = 0.0f;
  const float snapped = Mathf::SmoothDamp(0, 10, velocity, 0.0f, Mathf::Infinity, dt);
  EXPECT_TRUE(std::isfinite(snapped) && std::isfinite(velocity));
  EXPECT_NEAR(snapped, 10.0f, 1e-2f);
  // The velocity starts away from zero so that a reset by the empty step would show.
  velocity = 2.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 2.0f);
}

}  // namespace
