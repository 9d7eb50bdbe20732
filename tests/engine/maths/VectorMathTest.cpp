/*
 * Pins the conventions of the vector and quaternion helpers: +X right, +Y up, +Z forward, angles
 * in degrees, and Euler angles applied z, then x, then y. Vectors are mostly compared by distance
 * and rotations by the angle between them, because q and -q turn vectors alike yet differ in their
 * components. Degenerate input such as zero vectors, opposite directions and gimbal lock has its
 * required outcome checked beside the ordinary cases.
 */
#include "engine/core/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

::testing::AssertionResult Near(const Vector3& got, const Vector3& want, float tolerance = 1e-5f) {
  // The tolerance bounds the distance between the points, not the error per component. A NaN makes
  // the comparison false and so ends in failure.
  if (Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want ("
                                       << want.x << ", " << want.y << ", " << want.z << ")";
}

// Same rotation (q and -q count as equal).
::testing::AssertionResult SameRotation(const Quaternion& got, const Quaternion& want, float degrees = 1e-2f) {
  const float angle = QuatAngle(got, want);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

struct EulerCase {
  Vector3 euler, input, expected;
};

TEST(VectorMath, EulerTurnsAxesTheGameWay) {
  // The combined rows depend on the order. For (90, 90, 0), pitch takes up to forward and yaw then
  // takes forward to right; yaw first would leave up alone and pitch would end at forward.
  const EulerCase cases[] = {
      {{0, 90, 0}, Vec3Forward(), Vec3Right()},   // yaw right
      {{0, -90, 0}, Vec3Forward(), Vec3Left()},
      {{90, 0, 0}, Vec3Forward(), Vec3Down()},    // pitch down
      {{0, 0, 90}, Vec3Right(), Vec3Up()},        // roll
      {{0, 180, 0}, Vec3Right(), Vec3Left()},
      // Combined: z is applied first, then x, then y.
      {{90, 90, 0}, Vec3Up(), Vec3Right()},
      {{0, 90, 90}, Vec3Right(), Vec3Up()},
      {{90, 0, 90}, Vec3Right(), Vec3Forward()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
    EXPECT_TRUE(Near(Euler(c.euler) * c.input, c.expected));
    EXPECT_TRUE(Near(Rotate(Euler(c.euler), c.input), c.expected));
  }
  // The rightmost factor acts on a vector first, so this product spells out z, then x, then y.
  EXPECT_TRUE(SameRotation(Euler(10, 20, 30),
                           AngleAxis(20, Vec3Up()) * AngleAxis(10, Vec3Right()) * AngleAxis(30, Vec3Forward()),
                           1e-4f));
}

TEST(VectorMath, EulerAnglesRoundTripInto0To360) {
  // Angles come back wrapped: 735 loses two turns to give 15, and -15 becomes 345. Pitch stays
  // short of 90 degrees either way, where the three angles can be recovered uniquely.
  const std::pair<Vector3, Vector3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}},       {{0, 0, 0}, {0, 0, 0}},
      {{-10, 0, 0}, {350, 0, 0}},         {{45, -90, 0}, {45, 270, 0}},
      {{350, 10, 200}, {350, 10, 200}},   {{89, 45, 10}, {89, 45, 10}},
      {{0, 720 + 15, -15}, {0, 15, 345}},
  };
  for (const auto& [in, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << in.x << ", " << in.y << ", " << in.z << ")");
    const Vector3 got = EulerAngles(Euler(in));
    // This compares plain numbers, so an angle of 359.999 where 0 is expected counts as a miss
    // although the rotation is nearly the same.
    EXPECT_TRUE(Near(got, expected, 2e-3f));
  }
  // Beyond 90 degrees of pitch and at gimbal lock the angles change but the
  // rotation must not; every angle stays in [0, 360).
  const Vector3 awkward[] = {{100, 0, 0}, {90, 30, 0}, {90, 0, 30}, {-90, 40, 10}, {170, 200, 300}, {0, 0, -0.0001f}};
  for (const Vector3& in : awkward) {
    SCOPED_TRACE(testing::Message() << "Euler(" << in.x << ", " << in.y << ", " << in.z << ")");
    const Vector3 got = EulerAngles(Euler(in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(got[i], 0.0f);
      // Floats near 360 are about 3e-5 apart, so adding 360 to a negative angle below half of that
      // rounds to 360 itself. The strict bound rules that result out.
      EXPECT_LT(got[i], 360.0f);
    }
    // Different angles can mean one rotation, as (100, 0, 0) and (80, 180, 180) do, so the rebuilt
    // rotations are compared instead.
    EXPECT_TRUE(SameRotation(Euler(got), Euler(in), 0.05f));
  }
}

struct LookCase {
  Vector3 forward, up;
  Quaternion expected;
};

TEST(VectorMath, LookRotationPointsPlusZAlongForward) {
  // The expected turns show what up does: looking forward with right as up is a roll of -90, which
  // carries +Y to +X. A zero forward gives no direction to look in and yields the identity.
  const LookCase cases[] = {
      {Vec3Forward(), Vec3Up(), QuatIdentity()},
      {Vec3Right(), Vec3Up(), Euler(0, 90, 0)},
      {Vec3Back(), Vec3Up(), Euler(0, 180, 0)},
      {Vec3Down(), Vec3Forward(), Euler(90, 0, 0)},
      {Vec3Forward(), Vec3Right(), Euler(0, 0, -90)},
      {{3, 0, 3}, Vec3Up(), Euler(0, 45, 0)},  // forward need not be unit length
      {Vec3Zero(), Vec3Up(), QuatIdentity()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ")");
    EXPECT_TRUE(SameRotation(LookRotation(c.forward, c.up), c.expected));
  }
  // Forward parallel to up still looks along forward.
  EXPECT_TRUE(Near(LookRotation(Vec3Up()) * Vec3Forward(), Vec3Up()));
  // Here the cross product of forward and up is zero, so roll is not determined; only the place
  // where +Z lands is checked.
  EXPECT_TRUE(Near(LookRotation({0, -2, 0}) * Vec3Forward(), Vec3Down()));
  // Skewed up: +Y ends in the plane of forward and up, on up's side.
  const Quaternion q = LookRotation({1, 2, 3}, {0.2f, 1, 0});
  EXPECT_TRUE(Near(q * Vec3Forward(), Normalized(Vector3{1, 2, 3})));
  // The cross product is normal to the plane of forward and up, so a zero dot product puts +Y in
  // that plane. The next check tells up from its mirror image.
  EXPECT_NEAR(Dot(q * Vec3Up(), Cross(Vector3{1, 2, 3}, Vector3{0.2f, 1, 0})), 0.0f, 1e-5f);
  EXPECT_GT(Dot(q * Vec3Up(), Vector3{0.2f, 1, 0}), 0.0f);
}

TEST(VectorMath, FromToRotationCoversEqualAndOppositeDirections) {
  // Opposite directions have a zero cross product and infinitely many valid axes, so the test
  // looks at where the first vector lands, not at which rotation was picked.
  const std::pair<Vector3, Vector3> cases[] = {
      {Vec3Forward(), Vec3Right()}, {{1, 2, 3}, {-3, 0.5f, 2}}, {Vec3Up(), Vec3Up()},
      {Vec3Forward(), Vec3Back()},  {Vec3Right(), {-5, 0, 0}},  {{1, 1, 0}, {-1, -1, 0}},
  };
  for (const auto& [a, b] : cases) {
    SCOPED_TRACE(testing::Message() << "(" << a.x << ", " << a.y << ", " << a.z << ") -> (" << b.x << ", " << b.y
                                    << ", " << b.z << ")");
    EXPECT_TRUE(Near(FromToRotation(a, b) * Normalized(a), Normalized(b), 1e-4f));
  }
  EXPECT_TRUE(SameRotation(FromToRotation(Vec3Zero(), Vec3Up()), QuatIdentity()));
}

TEST(VectorMath, QuaternionInterpolationTakesTheShortPath) {
  const Quaternion a = QuatIdentity();
  const Quaternion b = Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(QuatSlerp(a, b, 0.5f), Euler(0, 45, 0)));
  // Negating b keeps the rotation but flips its sign. Blending the raw components would go the
  // long way, and the halfway point would be a 135-degree turn the other way.
  EXPECT_TRUE(SameRotation(QuatSlerp(a, -b, 0.5f), Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(QuatSlerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(QuatLerp(a, -b, 0.5f), Euler(0, 45, 0)));
  // A plain blend of two unit quaternions is shorter than 1, here about 0.94, so the result has to
  // be normalised again.
  EXPECT_NEAR(glm::length(QuatLerp(a, b, 0.3f)), 1.0f, 1e-6f);

  EXPECT_NEAR(QuatAngle(Euler(0, 10, 0), Euler(0, 50, 0)), 40.0f, 1e-3f);
  EXPECT_EQ(QuatAngle(b, -b), 0.0f);
  EXPECT_NEAR(QuatAngle(a, Euler(0, 180, 0)), 180.0f, 1e-3f);

  const Quaternion step = RotateTowards(a, b, 30);
  // The 30 degrees made and the 60 left add up to the full 90, which shows that the step lies on
  // the direct path.
  EXPECT_NEAR(QuatAngle(a, step), 30.0f, 1e-2f);
  EXPECT_NEAR(QuatAngle(step, b), 60.0f, 1e-2f);
  // When the limit covers the whole angle, the target itself comes back, hence the exact
  // comparison. The next line covers an angle of zero, which offers no direction to turn in.
  EXPECT_EQ(RotateTowards(a, b, 120), b);
  EXPECT_EQ(RotateTowards(b, b, 5), b);

  const Vector3 v{1, -2, 0.5f};
  EXPECT_TRUE(Near(Inverse(Euler(10, 20, 30)) * (Euler(10, 20, 30) * v), v));
  EXPECT_TRUE(Near(AngleAxis(90, {0, 5, 0}) * Vec3Forward(), Vec3Right()));
  EXPECT_TRUE(SameRotation(AngleAxis(90, Vec3Zero()), QuatIdentity()));
}

struct AngleCase {
  Vector3 from, to;
  float angle, signedAboutUp;
};

TEST(VectorMath, AnglesBetweenDirectionsInDegrees) {
  // The sign is positive for a turn from forward to right about up. Forward to back has a zero
  // cross product and so no side of its own; it is fixed at +180.
  const AngleCase cases[] = {
      {Vec3Forward(), Vec3Right(), 90, 90},     {Vec3Forward(), Vec3Left(), 90, -90},
      {Vec3Forward(), Vec3Back(), 180, 180},    {Vec3Forward(), {0, 0, 5}, 0, 0},
      {{1, 0, 1}, Vec3Forward(), 45, -45},      {Vec3Zero(), Vec3Forward(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ", " << c.from.z << ") -> (" << c.to.x
                                    << ", " << c.to.y << ", " << c.to.z << ")");
    EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(SignedAngle(c.from, c.to, Vec3Up()), c.signedAboutUp, 1e-3f);
  }
}

TEST(VectorMath, LengthHelpers) {
  EXPECT_EQ(Normalized(Vec3Zero()), Vec3Zero());
  // A length of 1e-6 already counts as zero, so the result is the zero vector and not a unit x
  // axis.
  EXPECT_EQ(Normalized(Vector3{1e-6f, 0, 0}), Vec3Zero());
  EXPECT_TRUE(Near(Normalized(Vector3{0, 3, 4}), {0, 0.6f, 0.8f}));
  EXPECT_EQ(Normalized(Vector2{0, 0}), Vec2Zero());
  // The length is 5, so scaling by 2/5 gives 1.2 and 1.6. A vector already within the limit comes
  // back unchanged.
  EXPECT_TRUE(Near(ClampMagnitude({0, 3, 4}, 2), {0, 1.2f, 1.6f}));
  EXPECT_EQ(ClampMagnitude({0, 3, 4}, 6), Vector3(0, 3, 4));
  EXPECT_FLOAT_EQ(Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5.0f);
  EXPECT_FLOAT_EQ(SqrMagnitude(Vector3{1, 2, 3}), 14.0f);
  EXPECT_EQ(Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));

  EXPECT_TRUE(Near(MoveTowards(Vec3Zero(), {0, 0, 10}, 3), {0, 0, 3}));
  EXPECT_EQ(MoveTowards(Vec3Zero(), {0, 0, 10}, 30), Vector3(0, 0, 10));
  EXPECT_EQ(MoveTowards(Vector2{1, 1}, Vector2{1, 4}, 5), Vector2(1, 4));
  EXPECT_EQ(Lerp(Vec3Zero(), {2, 4, 6}, 2), Vector3(2, 4, 6));
  EXPECT_EQ(LerpUnclamped(Vec3Zero(), {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
}

TEST(VectorMath, SlerpRotatesDirectionAndBlendsLength) {
  // Length and direction blend separately: (2 + 4) / 2 = 3 along the 45-degree direction, whereas
  // a straight blend would give (1, 0, 2).
  const Vector3 half = Slerp(Vec3Right() * 2.0f, Vec3Forward() * 4.0f, 0.5f);
  EXPECT_TRUE(Near(half, Normalized(Vector3{1, 0, 1}) * 3.0f));
  // Opposite vectors do not fix a plane to turn in, so the test demands only unit length and a
  // right angle to the start.
  const Vector3 opposite = Slerp(Vec3Right(), Vec3Left(), 0.5f);
  EXPECT_NEAR(Magnitude(opposite), 1.0f, 1e-5f);
  EXPECT_NEAR(Dot(opposite, Vec3Right()), 0.0f, 1e-5f);
  // A zero vector has no direction, so the other one supplies it, and the length is (0 + 2) / 2 =
  // 1.
  EXPECT_TRUE(Near(Slerp(Vec3Zero(), Vec3Up() * 2.0f, 0.5f), Vec3Up()));
  EXPECT_TRUE(Near(Slerp(Vec3Right(), Vec3Up(), 7), Vec3Up()));
}

TEST(VectorMath, ProjectionAndReflection) {
  const Vector3 v{3, 4, 5};
  // The axis need not be unit length: 8 / 4 times (0, 2, 0) is (0, 4, 0). A zero axis projects to
  // zero, and a zero plane normal leaves the vector as it was.
  EXPECT_TRUE(Near(Project(v, {0, 2, 0}), {0, 4, 0}));
  EXPECT_EQ(Project(v, Vec3Zero()), Vec3Zero());
  EXPECT_TRUE(Near(ProjectOnPlane(v, {0, 3, 0}), {3, 0, 5}));
  EXPECT_EQ(ProjectOnPlane(v, Vec3Zero()), v);
  EXPECT_TRUE(Near(Reflect({1, -1, 0}, Vec3Up()), {1, 1, 0}));
}

TEST(VectorMath, SmoothDampArrivesWithoutOvershoot) {
  Vector3 position{0, 0, 0}, velocity{0, 0, 0};
  const Vector3 target{3, -4, 0};
  const float dt = 1.0f / 60.0f;
  float previousDistance = Distance(position, target);
  for (int frame = 0; frame < 600; ++frame) {
    const Vector3 before = position;
    position = SmoothDamp(position, target, velocity, 0.25f, 10.0f, dt);
    const float distance = Distance(position, target);
    ASSERT_LE(distance, previousDistance + 1e-6f) << "frame " << frame;
    // The speed limit applies to the length of the whole step, not to each axis.
    ASSERT_LE(Distance(before, position), 10.0f * dt + 1e-4f) << "faster than maxSpeed at frame " << frame;
    // The vectors to the target before and after the step point the same way until the target is
    // passed; then the dot product turns negative.
    ASSERT_GE(Dot(target - before, target - position), -1e-6f) << "overshot at frame " << frame;
    previousDistance = distance;
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));
  velocity = {1, 0, 0};
  EXPECT_EQ(SmoothDamp(Vec3Zero(), target, velocity, 0.25f, 10.0f, 0.0f), Vec3Zero());
  EXPECT_EQ(velocity, Vector3(1, 0, 0));
}

}  // namespace
