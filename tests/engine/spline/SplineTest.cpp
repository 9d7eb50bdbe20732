/*
 * Checks curve evaluation, arc length, distance lookup, projection and path following against
 * shapes whose answers can be worked out by hand, such as a straight line of length 3 and a square
 * with sides of 10. The tests get their curves from the fixture's Make, query them by percent (0
 * to 1) or by distance in world units, and compare the results within a tolerance. The follower
 * tests attach a second object to such a line and either step the world or place the follower
 * directly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/testing/World.h"

using engine::EndOfPathInstruction;
using engine::SplineComputer;
using engine::SplineType;

namespace {

// Compares the axes one by one with an absolute tolerance. A failure is reported at the line in
// here, not at the caller's, so in a loop the printed values have to tell which round failed.
void ExpectVec(glm::vec3 got, glm::vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

struct SplineTest : ::testing::Test {
  engine::testing::World world;
  // Each call creates a new game object, so two calls to Line() give two independent curves.
  SplineComputer* Make(const std::vector<glm::vec3>& pts, SplineType type = SplineType::CatmullRom) {
    auto* s = engine::GameObject::Create("spline")->AddComponent<SplineComputer>();
    s->SetType(type);
    s->SetPoints(pts);
    return s;
  }
  // Three unit segments along +x.
  SplineComputer* Line() { return Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}); }
};

TEST_F(SplineTest, EvaluatesThroughTheControlPointsWithKnownTangents) {
  const std::vector<glm::vec3> pts = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  auto* open = Make(pts);
  // Four open points bound three segments, and each segment takes an equal share of the percent
  // range, so point k sits at k / 3. For k = 2 that is 0.667 and the point (10, 0, 10).
  for (int k = 0; k < 4; ++k) ExpectVec(open->EvaluatePosition(k / 3.0), pts[static_cast<size_t>(k)]);
  // The open end is mirrored, so the curve leaves along the first segment.
  ExpectVec(open->Evaluate(0.0).forward, {1, 0, 0});
  // At an inner point the tangent is half the chord between its neighbours.
  ExpectVec(open->Evaluate(1 / 3.0).forward, glm::normalize(glm::vec3(1, 0, 1)));
  // The last segment runs from (10, 0, 10) to (0, 0, 10), so the curve arrives heading along -x.
  ExpectVec(open->Evaluate(1.0).forward, {-1, 0, 0});
  // The rotation carries local +z onto the tangent.
  ExpectVec(open->Evaluate(0.0).rotation * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectVec(open->Evaluate(0.0).up, {0, 1, 0});
  // Out of range percents are clamped.
  ExpectVec(open->EvaluatePosition(-1.0), pts[0]);
  ExpectVec(open->EvaluatePosition(2.0), pts[3]);

  open->Close();
  // Closing adds a fourth segment from the last point back to the first. The divisor becomes 4,
  // and percent 1 lands on point 0 again.
  for (int k = 0; k < 4; ++k) ExpectVec(open->EvaluatePosition(k / 4.0), pts[static_cast<size_t>(k)]);
  ExpectVec(open->EvaluatePosition(1.0), pts[0]);
  // Closed: the first point's tangent joins the last and the second points.
  ExpectVec(open->Evaluate(0.0).forward, glm::normalize(glm::vec3(10, 0, -10)));

  auto* linear = Make(pts, SplineType::Linear);
  // 0.5 / 3 is the middle of the first segment and 2.5 / 3 the middle of the third, where x is
  // halfway between 10 and 0.
  ExpectVec(linear->EvaluatePosition(0.5 / 3.0), {5, 0, 0});
  ExpectVec(linear->EvaluatePosition(2.5 / 3.0), {5, 0, 10});
}

TEST_F(SplineTest, LengthsOfKnownShapes) {
  EXPECT_NEAR(Line()->length(), 3.f, 1e-4f);
  ExpectVec(Line()->EvaluatePosition(0.5), {1.5f, 0, 0});
  auto* square = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, SplineType::Linear);
  square->Close();
  // Four sides of 10, the closing one included. Percent 0.25 to 0.75 covers the second and third
  // sides, hence 20.
  EXPECT_NEAR(square->length(), 40.f, 1e-3f);
  EXPECT_NEAR(square->CalculateLength(0.25, 0.75), 20.f, 1e-3f);
  std::vector<glm::vec3> ring;
  for (int i = 0; i < 12; ++i) {
    // Twelve points, 30 degrees apart, on a circle of radius 5. The curve through them only
    // approximates the circle, so its length is compared with 31.416 at a wide tolerance of 0.1.
    const float a = 6.2831853f * static_cast<float>(i) / 12.f;
    ring.push_back({5 * std::cos(a), 0, 5 * std::sin(a)});
  }
  auto* circle = Make(ring);
  circle->Close();
  EXPECT_NEAR(circle->length(), 2 * 3.14159265f * 5, 0.1f);
}

TEST_F(SplineTest, DistanceLookupsWithEachEndInstruction) {
  auto* line = Line();
  struct Case {
    float distance;
    EndOfPathInstruction end;
    float x;
  };
  // The line is 3 long. Loop wraps by 3: 4 becomes 1 and -1 becomes 2. Reverse mirrors at both
  // ends with a period of 6: 4 is one past the end, so 2, while 7 is one into the next round trip,
  // so 1. Stop clamps to 0 and 3.
  const Case cases[] = {
      {1.5f, EndOfPathInstruction::Loop, 1.5f},    {4.f, EndOfPathInstruction::Loop, 1.f},
      {-1.f, EndOfPathInstruction::Loop, 2.f},     {4.f, EndOfPathInstruction::Reverse, 2.f},
      {7.f, EndOfPathInstruction::Reverse, 1.f},   {-1.f, EndOfPathInstruction::Reverse, 1.f},
      {4.f, EndOfPathInstruction::Stop, 3.f},      {-1.f, EndOfPathInstruction::Stop, 0.f},
  };
  for (const Case& c : cases)
    ExpectVec(line->GetPointAtDistance(c.distance, c.end), {c.x, 0, 0});
  // Reverse folds the distance back to x = 2, but the direction stays that of the curve there, not
  // that of the returning travel.
  ExpectVec(line->GetDirectionAtDistance(4.f, EndOfPathInstruction::Reverse), {1, 0, 0});
  ExpectVec(line->GetRotationAtDistance(1.f) * glm::vec3(0, 0, 1), {1, 0, 0});
  // Travel goes from a percent over a distance to a new percent: 1.5 of 3 is 0.5. A negative
  // distance goes backwards and stops at 0 instead of wrapping.
  EXPECT_NEAR(line->Travel(0.0, 1.5f), 0.5, 1e-5);
  EXPECT_NEAR(line->Travel(0.5, -3.f), 0.0, 1e-9);
  EXPECT_NEAR(line->PercentAtDistance(2.25f), 0.75, 1e-5);
  EXPECT_NEAR(line->DistanceAtPercent(0.75), 2.25f, 1e-5f);
}

TEST_F(SplineTest, ProjectFindsTheClosestPoint) {
  auto* line = Line();
  // The nearest point on the x axis keeps x = 1.2 and drops y and z, and 1.2 / 3 gives percent
  // 0.4.
  const auto s = line->Project({1.2f, 2, -1});
  ExpectVec(s.position, {1.2f, 0, 0});
  EXPECT_NEAR(s.percent, 0.4, 1e-4);
  EXPECT_NEAR(line->GetClosestDistanceAlongPath({1.2f, 2, -1}), 1.2f, 1e-3f);
  // A point lying before the start projects onto the start itself.
  ExpectVec(line->GetClosestPointOnPath({-5, 0, 0}), {0, 0, 0});
  auto* square = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, SplineType::Linear);
  square->Close();
  // The nearest side is the second one, at x = 10. Its distance along the path is the whole first
  // side plus 4, so 14.
  ExpectVec(square->GetClosestPointOnPath({12, 3, 4}), {10, 0, 4}, 1e-3f);
  EXPECT_NEAR(square->GetClosestDistanceAlongPath({12, 3, 4}), 14.f, 1e-2f);
  // The nearest side here is the one that Close() added, from (0, 0, 10) back to the origin.
  ExpectVec(square->GetClosestPointOnPath({-1, 0, 7}), {0, 0, 7}, 1e-3f);
}

TEST_F(SplineTest, LocalSpaceFollowsTheTransformAndRaisesRebuild) {
  auto* line = Line();
  int rebuilds = 0;
  line->onRebuild.Add([&] { ++rebuilds; });
  line->SetSpace(engine::SplineSpace::Local);
  EXPECT_EQ(rebuilds, 1);
  line->transform()->SetPosition({0, 5, 0});
  line->transform()->SetEulerAngles({0, -90, 0});
  // The expected end comes from the transform itself, so the check doesn't depend on which way a
  // yaw of -90 turns.
  const glm::vec3 end = line->transform()->TransformPoint({3, 0, 0});
  ExpectVec(line->EvaluatePosition(1.0), end);
  // Moving and rotating keep the length at 3; the scale of 2 below doubles it to 6.
  EXPECT_NEAR(line->length(), 3.f, 1e-4f);
  line->transform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(line->length(), 6.f, 1e-4f);
  EXPECT_EQ(rebuilds, 2);  // noticed at the query after the move
  // Changing a point raises the event at once, before another query is made. The line is then 4
  // long in local space, which the scale turns into 8.
  line->SetPointPosition(3, {4, 0, 0});
  EXPECT_EQ(rebuilds, 3);
  EXPECT_NEAR(line->length(), 8.f, 1e-3f);
}

TEST_F(SplineTest, FollowerMovesAtItsSpeedWithEachWrapMode) {
  struct Case {
    engine::SplineWrapMode mode;
    float seconds;
    float x;
    int ends, beginnings;
    engine::FollowDirection direction;
  };
  using engine::FollowDirection;
  using engine::SplineWrapMode;
  // The rows rely on the follower's default speed covering one unit per second. Clamp stays at 3
  // and reports the end once, even though two more seconds pass. PingPong after 7 s has gone 3
  // out, 3 back and 1 out again, so both events were raised once and it faces forward.
  const Case cases[] = {
      {SplineWrapMode::Clamp, 1.f, 1.f, 0, 0, FollowDirection::Forward},
      {SplineWrapMode::Clamp, 5.f, 3.f, 1, 0, FollowDirection::Forward},
      {SplineWrapMode::Loop, 4.f, 1.f, 1, 0, FollowDirection::Forward},
      {SplineWrapMode::PingPong, 4.f, 2.f, 1, 0, FollowDirection::Backward},
      {SplineWrapMode::PingPong, 7.f, 1.f, 1, 1, FollowDirection::Forward},
  };
  for (const Case& c : cases) {
    // Starts over for each case, because the previous follower's callbacks refer to counters that
    // have gone out of scope.
    world.Restart();
    auto* line = Line();
    auto* f = engine::GameObject::Create("car")->AddComponent<engine::SplineFollower>();
    f->spline = line;
    f->wrapMode = c.mode;
    int ends = 0, beginnings = 0;
    f->onEndReached.Add([&] { ++ends; });
    f->onBeginningReached.Add([&] { ++beginnings; });
    world.StepSeconds(c.seconds);
    ExpectVec(f->transform()->position(), {c.x, 0, 0}, 2e-3f);
    EXPECT_EQ(ends, c.ends) << c.seconds;
    EXPECT_EQ(beginnings, c.beginnings) << c.seconds;
    EXPECT_EQ(f->direction, c.direction) << c.seconds;
  }
}

TEST_F(SplineTest, FollowerPercentCanBeSetAndFacesItsWay) {
  auto* line = Line();
  auto* f = engine::GameObject::Create("car")->AddComponent<engine::SplineFollower>();
  f->spline = line;
  f->follow = false;
  // Places and turns the follower at once, without a world step, even with follow switched off.
  f->SetPercent(0.5);
  ExpectVec(f->transform()->position(), {1.5f, 0, 0});
  ExpectVec(f->transform()->forward(), {1, 0, 0});
  EXPECT_NEAR(f->GetDistance(), 1.5f, 1e-5f);
  world.StepSeconds(1.f);
  EXPECT_DOUBLE_EQ(f->GetPercent(), 0.5);  // not following
  f->direction = engine::FollowDirection::Backward;
  // Move takes a distance and applies it in the current direction: 1.5 - 0.5 = 1. Travelling
  // backward also turns the object to face -x.
  f->Move(0.5f);
  ExpectVec(f->transform()->position(), {1.f, 0, 0});
  ExpectVec(f->transform()->forward(), {-1, 0, 0});
}

}  // namespace
