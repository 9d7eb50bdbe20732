/*
 * Runs character controllers through small simulated scenes and checks where they end up. A test
 * builds a floor and obstacles, creates a controller with Runner and attaches a Walker, whose
 * Update calls Move with a set velocity plus gravity as the world is stepped. The transform marks
 * the feet, and a resting controller hovers one skin width above the ground, so expected heights
 * and stopping distances include skinWidth().
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

using namespace physics_test;
using engine::CharacterController;
using engine::CollisionFlags;

namespace {

// A ramp rising 2 over 5 along +z from z = 5, as a triangle soup, and a
// platform at its top from z = 10 to z = 16.
constexpr float kRampStart = 5.f, kRampEnd = 10.f, kRampTop = 2.f;

engine::MeshCollider* Ramp() {
  auto* g = engine::GameObject::Create("ramp");
  auto* m = g->AddComponent<engine::MeshCollider>();
  // Two triangles share the edge between corners 0 and 2. Their index order makes the normals
  // point up and back towards the start: for 0, 2, 1 the edges (6, 2, 5) x (6, 0, 0) give (0, 30,
  // -12).
  m->SetMesh({{-3, 0, kRampStart}, {3, 0, kRampStart}, {3, kRampTop, kRampEnd}, {-3, kRampTop, kRampEnd}},
             {0, 2, 1, 0, 3, 2});
  return m;
}

struct ControllerTest : ::testing::Test {
  engine::testing::World world;
  // Attaches the driver that calls Move. Gravity comes from it too, so even a controller meant to
  // stand still needs one, with zero velocity. The Walker is returned so a test can change its
  // velocity midway.
  Walker* Walk(CharacterController* cc, glm::vec3 velocity) {
    auto* w = cc->gameObject()->AddComponent<Walker>();
    w->velocity = velocity;
    return w;
  }
  // The transform is at the feet because Runner puts the centre 1 above it, half of the height 2.
  float Feet(CharacterController* cc) { return cc->transform()->position().y; }
};

TEST_F(ControllerTest, SettlesOnTheFloorOneSkinAbove) {
  Floor();
  auto* cc = Runner("runner", {0, 1, 0});
  Walk(cc, {0, 0, 0});
  // Falling 1 unit takes about sqrt(2 / 9.81) = 0.45 s, which leaves plenty of time to settle.
  world.StepSeconds(1.5f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet(cc), cc->skinWidth(), 0.01f);
  EXPECT_NEAR(cc->transform()->position().z, 0.f, 1e-4f);
}

TEST_F(ControllerTest, WalksAlongTheFloorUpTheRampAndOntoThePlatform) {
  Floor();
  Ramp();
  // Centre height 1.5 and thickness 1 put the top at 2, level with the end of the ramp.
  Box("platform", {0, kRampTop - 0.5f, 13}, {6, 1, 6});
  auto* cc = Runner("runner", {0, 0.1f, 0});
  Walk(cc, {0, 0, 4});
  world.StepSeconds(0.5f);
  EXPECT_TRUE(cc->isGrounded());
  // Half-way up the ramp the feet follow its surface: the skin-wide sphere
  // rests on a 21.8 degree slope, 0.58 / cos(21.8) - 0.5 = 0.125 above it.
  world.StepUntil([&] { return cc->transform()->position().z >= 7.5f; });
  // Comes to 2 * 2.5 / 5 = 1. Stepping stops on the first frame at or past z = 7.5, so the feet
  // may be a little higher than this point suggests, hence the wider tolerance.
  const float surface = kRampTop * (7.5f - kRampStart) / (kRampEnd - kRampStart);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet(cc), surface + 0.125f, 0.04f);
  world.StepUntil([&] { return cc->transform()->position().z >= 13.f; }, 600);
  EXPECT_NEAR(cc->transform()->position().z, 13.f, 0.1f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet(cc), kRampTop + cc->skinWidth(), 0.02f);
  EXPECT_NEAR(cc->transform()->position().x, 0.f, 1e-3f);
}

TEST_F(ControllerTest, StoppedByWallAndBlockerUntilThePairIsIgnored) {
  engine::LayerMask::Define(12, "A* Blocker");
  Floor();
  auto* wall = Box("wall", {-3, 1.5f, 6}, {4, 3, 1});
  auto* blocker = Box("blocker", {3, 1.5f, 6}, {4, 3, 1}, engine::LayerMask::NameToLayer("A* Blocker"));
  auto* left = Runner("left", {-3, 0.1f, 0});
  auto* right = Runner("right", {3, 0.1f, 0});
  Walk(left, {0, 0, 5});
  Walk(right, {0, 0, 5});
  std::vector<std::string> log;
  right->gameObject()->AddComponent<Recorder>()->log = &log;
  // Unhindered, 2 s at speed 5 would cover 10 units, well past the boxes, so the final position is
  // set by the contact.
  world.StepSeconds(2.f);
  // Stopped a radius plus the skin short of the face at z = 5.5.
  const float stop = 5.5f - 0.5f - left->skinWidth();
  EXPECT_NEAR(left->transform()->position().z, stop, 0.01f);
  EXPECT_NEAR(right->transform()->position().z, stop, 0.01f);
  EXPECT_TRUE(HasFlag(right->collisionFlags(), CollisionFlags::Sides));
  // The hit is reported again while the runner keeps pushing, so the count has a lower limit and
  // no exact value.
  EXPECT_GE(Count(log, "right:ControllerHit(blocker)"), 1);
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(right, blocker));

  engine::Physics::IgnoreCollision(right, blocker);
  // The arguments are swapped to show that an ignored pair has no direction.
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(blocker, right));
  world.StepSeconds(1.f);
  // The blocker ends at z = 6.5, so beyond 7 the whole radius of 0.5 has cleared its far side.
  EXPECT_GT(right->transform()->position().z, 7.f);
  EXPECT_NEAR(left->transform()->position().z, stop, 0.01f);  // the wall still holds
  (void)wall;
}

TEST_F(ControllerTest, SlidesAlongAWallHitAtAnAngle) {
  Floor();
  Box("wall", {0, 1.5f, 6}, {20, 3, 1});
  auto* cc = Runner("runner", {0, 0.1f, 0});
  Walk(cc, {3, 0, 3});
  // Sideways travel is at most 3 * 3 = 9, so the runner stays short of the wall's end at x = 10.
  world.StepSeconds(3.f);
  EXPECT_NEAR(cc->transform()->position().z, 5.5f - 0.5f - cc->skinWidth(), 0.01f);
  EXPECT_GT(cc->transform()->position().x, 6.f);  // kept its sideways part
}

// The tops are at 0.2 and 0.6. Runner does not set a step offset, so the test relies on the
// controller's default lying between them.
TEST_F(ControllerTest, ClimbsAStepBelowStepOffsetButNotAboveIt) {
  Floor();
  Box("low step", {-3, 0.1f, 5}, {4, 0.2f, 4});
  Box("high step", {3, 0.3f, 5}, {4, 0.6f, 4});
  auto* low = Runner("low", {-3, 0.1f, 0});
  auto* high = Runner("high", {3, 0.1f, 0});
  Walk(low, {0, 0, 4});
  Walk(high, {0, 0, 4});
  world.StepSeconds(1.5f);
  EXPECT_GT(low->transform()->position().z, 4.f);
  EXPECT_NEAR(Feet(low), 0.2f + low->skinWidth(), 0.02f);
  // The high step starts at z = 3, so the blocked runner stops at 3 - 0.5 minus the skin, just
  // under 2.5.
  EXPECT_LT(high->transform()->position().z, 2.6f);
  EXPECT_NEAR(Feet(high), high->skinWidth(), 0.02f);
}

TEST_F(ControllerTest, GroundedFlagOnAndOffALedge) {
  Floor();
  Box("ledge", {0, 1.f, 2}, {4, 2, 4});  // top at y = 2, edge at z = 4
  auto* cc = Runner("runner", {0, 2.1f, 1});
  auto* walker = Walk(cc, {0, 0, 0});
  // Lets the runner settle on the ledge first, so that losing the ground later can only come from
  // walking off.
  world.StepSeconds(0.5f);
  ASSERT_TRUE(cc->isGrounded());
  walker->velocity = {0, 0, 3};
  bool leftGround = false;
  world.StepUntil([&] {
    leftGround = !cc->isGrounded();
    return leftGround;
  }, 120);
  ASSERT_TRUE(leftGround);
  // It leaves once the rounded bottom has passed the edge.
  EXPECT_GT(cc->transform()->position().z, 4.f);
  EXPECT_LT(cc->transform()->position().z, 4.7f);
  // The feet are still near the ledge's height, so the runner has begun to fall and was not
  // snapped down to the floor.
  EXPECT_GT(Feet(cc), 1.5f);
  world.StepUntil([&] { return cc->isGrounded(); }, 120);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet(cc), cc->skinWidth(), 0.02f);
}

TEST_F(ControllerTest, DisabledControllerDoesNotMoveAndCanBeTeleported) {
  Floor();
  auto* cc = Runner("runner", {0, 0.1f, 0});
  Walk(cc, {0, 0, 0});
  world.StepSeconds(0.5f);
  cc->SetEnabled(false);
  // Called directly, as a disabled controller must refuse the move whoever asks.
  EXPECT_EQ(cc->Move({0, 0, 1}), CollisionFlags::None);
  EXPECT_NEAR(cc->transform()->position().z, 0.f, 1e-4f);
  // Moves the transform while the controller is off; once enabled it must carry on from here and
  // not from its old place. A fall of 3 takes about 0.78 s, within the second that follows.
  cc->transform()->SetPosition({5, 3, 5});
  cc->SetEnabled(true);
  world.StepSeconds(1.f);
  EXPECT_NEAR(cc->transform()->position().x, 5.f, 1e-4f);
  EXPECT_NEAR(cc->transform()->position().z, 5.f, 1e-4f);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, LayerMatrixLetsControllersPassThroughALayer) {
  engine::LayerMask::Define(8, "Player");
  engine::LayerMask::Define(10, "Collectible");
  const int player = engine::LayerMask::NameToLayer("Player");
  const int collectible = engine::LayerMask::NameToLayer("Collectible");
  Floor();
  Box("block", {0, 0.5f, 3}, {2, 1, 1}, collectible);
  auto* cc = Runner("runner", {0, 0.1f, 0}, player);
  Walk(cc, {0, 0, 4});
  engine::Physics::IgnoreLayerCollision(player, collectible);
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(collectible, player));
  world.StepSeconds(1.5f);
  EXPECT_GT(cc->transform()->position().z, 5.f);
  // Feet at floor level show that the runner went through the block, whose top is at y = 1, and
  // not over it.
  EXPECT_NEAR(Feet(cc), cc->skinWidth(), 0.02f);
}

}  // namespace
