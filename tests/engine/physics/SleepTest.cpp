// Colliders that do not move sleep: their pairs keep their state without
// stay messages, and wake when a side moves.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/testing/World.h"

using namespace physics_test;
using Log = std::vector<std::string>;

namespace {
struct SleepTest : ::testing::Test {
  engine::testing::World world;
  Log log;
  void Listen(engine::Component* c) { c->gameObject()->AddComponent<Recorder>()->log = &log; }
  Log Take() { return std::exchange(log, {}); }
};
}  // namespace

TEST_F(SleepTest, RestingBlockKeepsItsTouchWithoutStaysUntilItMoves) {
  auto* floor = Floor();
  auto* block = KinematicTrigger("block", {0, 0.4f, 0});
  Listen(floor);
  Listen(block);
  world.Step(20);
  // One step tested, then asleep: the enter and no stays, and no exit.
  EXPECT_EQ(Take(), (Log{"floor:TriggerEnter(block)", "block:TriggerEnter(floor)"}));

  // Moving within the floor's reach: stays while it moves, none after.
  block->transform()->SetPosition({0.2f, 0.4f, 0});
  world.Step(5);
  EXPECT_EQ(Take(), (Log{"floor:TriggerStay(block)", "block:TriggerStay(floor)"}));

  block->transform()->SetPosition({0, 5, 0});
  world.Step(5);
  EXPECT_EQ(Take(), (Log{"floor:TriggerExit(block)", "block:TriggerExit(floor)"}));
  block->transform()->SetPosition({0, 0.4f, 0});
  world.Step(5);
  EXPECT_EQ(Take(), (Log{"floor:TriggerEnter(block)", "block:TriggerEnter(floor)"}));
}

TEST_F(SleepTest, AwakeSideKeepsThePairTested) {
  Floor();
  auto* block = KinematicTrigger("block", {0, 0.5f, 0});
  // A controller standing still inside the sleeping block: always tested.
  auto* cc = Runner("runner", {0, 0.05f, 0});
  Listen(cc);
  world.Step(10);
  EXPECT_EQ(Count(log, "runner:TriggerEnter(block)"), 1);
  EXPECT_GE(Count(log, "runner:TriggerStay(block)"), 6);
  Take();
  // A static trigger moved onto the sleeping block is tested in that step.
  auto* gate = Box("gate", {5, 0.5f, 0}, {1, 1, 1}, 0, true);
  world.Step(3);
  Listen(block);
  gate->transform()->SetPosition({0.3f, 0.5f, 0});
  world.Step(3);
  EXPECT_EQ(Count(log, "block:TriggerEnter(gate)"), 1);
  EXPECT_EQ(Count(log, "block:TriggerStay(gate)"), 0);
}

TEST_F(SleepTest, MovingTheParentWakesTheChildCollider) {
  auto* floor = Floor();
  auto* carrier = engine::GameObject::Create("carrier");
  carrier->transform()->SetPosition({0, 5, 0});
  auto* block = KinematicTrigger("block", {0, 5.4f, 0});
  block->transform()->SetParent(carrier->transform());
  Listen(floor);
  world.Step(5);
  EXPECT_TRUE(log.empty());
  carrier->transform()->SetPosition({0, 0, 0});
  world.Step(5);
  EXPECT_EQ(Take(), (Log{"floor:TriggerEnter(block)"}));
}

TEST_F(SleepTest, DynamicBodyAsleepOnTheFloorStopsStayingAndWakesWhenPushed) {
  Floor();
  auto* box = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
  auto* body = box->gameObject()->AddComponent<engine::Rigidbody>();
  Listen(box);
  ASSERT_TRUE(world.StepUntil([&] { return body->IsSleeping(); }, 600));
  world.Step(2);
  Take();
  world.Step(20);
  EXPECT_TRUE(log.empty());
  body->AddForce({0, 0, 200});
  world.Step(3);
  EXPECT_GE(Count(log, "crate:CollisionStay(floor)"), 1);
  EXPECT_EQ(Count(log, "crate:CollisionExit(floor)"), 0);
}
