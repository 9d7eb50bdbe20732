#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <type_traits>
#include <vector>

#include "engine/core/VectorMath.h"

using engine::Random;

namespace {

// A mix of every kind of draw, so a change in any of them shows.
std::vector<float> DrawMixedSequence() {
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::value());
    out.push_back(static_cast<float>(Random::Range(-100, 100)));
    out.push_back(Random::Range(2.0f, 7.0f));
    const glm::vec3 p = Random::insideUnitSphere();
    out.insert(out.end(), {p.x, p.y, p.z});
    const glm::quat q = Random::rotation();
    out.insert(out.end(), {q.w, q.x, q.y, q.z});
  }
  return out;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random::InitState(42);
  const auto first = DrawMixedSequence();
  Random::InitState(42);
  EXPECT_EQ(DrawMixedSequence(), first);
  Random::InitState(43);
  EXPECT_NE(DrawMixedSequence(), first);
}

TEST(Random, SequenceForASeedIsPinnedAcrossBuilds) {
  // Recorded runs and headless replays depend on these exact numbers; a
  // different bit mapping or a standard-library distribution would move them.
  Random::InitState(20240601u);
  const std::array<int, 4> ints = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000),
                                   Random::Range(0, 1000)};
  EXPECT_EQ(ints, (std::array<int, 4>{95, 488, 209, 334}));
  EXPECT_EQ(Random::value(), 0.188345328f);
  EXPECT_EQ(Random::value(), 0.58566457f);
  EXPECT_EQ(Random::value(), 0.653813839f);
  EXPECT_EQ(Random::Range(-5.0f, 5.0f), 1.22736037f);
}

TEST(Random, ValueReachesBothEnds) {
  // Seeds whose first draw has all 24 value bits set / clear.
  Random::InitState(14784396u);
  EXPECT_EQ(Random::value(), 1.0f);
  Random::InitState(129596721u);
  EXPECT_EQ(Random::value(), 0.0f);
  Random::InitState(14784396u);
  EXPECT_EQ(Random::Range(-3.0f, 8.0f), 8.0f);
}

struct IntRangeCase {
  int a, b;
};

TEST(Random, IntRangeExcludesTheUpperEndAndCoversTheRest) {
  Random::InitState(7);
  const IntRangeCase cases[] = {{0, 4}, {-3, 3}, {10, 11}, {-1000, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    const int span = c.b - c.a;
    std::vector<int> seen(static_cast<size_t>(span), 0);
    const int draws = span * 200;
    for (int i = 0; i < draws; ++i) {
      const int r = Random::Range(c.a, c.b);
      ASSERT_GE(r, c.a);
      ASSERT_LT(r, c.b);
      ++seen[static_cast<size_t>(r - c.a)];
    }
    for (int count : seen) {
      EXPECT_GT(count, 100);  // expected 200 each; rules out a skipped or starved value
      EXPECT_LT(count, 300);
    }
  }
}

TEST(Random, DegenerateRangesAndFullIntRange) {
  Random::InitState(1);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  static_assert(std::is_same_v<decltype(Random::Range(0, 2.5f)), float>);
  static_assert(std::is_same_v<decltype(Random::Range(0L, 3)), int>);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    const int r = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(r, INT_MAX);
    negative |= r < 0;
    positive |= r > 0;
    // Reversed float bounds still give a value between them.
    const float f = Random::Range(4.0f, -2.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 4.0f);
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, GeometricSamplersStayInTheirShapes) {
  Random::InitState(99);
  const int n = 4000;
  glm::vec3 sphereSum{0}, surfaceSum{0};
  glm::vec2 circleSum{0};
  int sphereInner = 0, circleInner = 0;
  for (int i = 0; i < n; ++i) {
    const glm::vec3 in = Random::insideUnitSphere();
    const glm::vec3 on = Random::onUnitSphere();
    const glm::vec2 disc = Random::insideUnitCircle();
    const glm::quat q = Random::rotation();
    ASSERT_LE(engine::Magnitude(in), 1.0f + 1e-5f);
    ASSERT_NEAR(engine::Magnitude(on), 1.0f, 1e-5f);
    ASSERT_LE(engine::Magnitude(disc), 1.0f + 1e-5f);
    ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
    sphereSum += in;
    surfaceSum += on;
    circleSum += disc;
    sphereInner += engine::Magnitude(in) < 0.5f;
    circleInner += engine::Magnitude(disc) < 0.5f;
  }
  // Centred, and filled by volume / area: 1/8 of a ball and 1/4 of a disc
  // lie within half the radius.
  EXPECT_LT(engine::Magnitude(sphereSum / float(n)), 0.05f);
  EXPECT_LT(engine::Magnitude(surfaceSum / float(n)), 0.05f);
  EXPECT_LT(engine::Magnitude(circleSum / float(n)), 0.05f);
  EXPECT_NEAR(sphereInner / float(n), 0.125f, 0.025f);
  EXPECT_NEAR(circleInner / float(n), 0.25f, 0.03f);
}

}  // namespace
