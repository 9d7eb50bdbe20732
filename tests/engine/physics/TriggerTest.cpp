/*
 * Checks which enter, stay and exit messages overlapping triggers send, to which objects and in
 * what order. Recorders attached to the objects under test append lines such as
 * "gate:TriggerEnter(runner)" to one log shared through the fixture, so the order of delivery
 * across objects can be compared directly. Messages are delivered while the world steps, so the
 * tests change the scene, step, and then read the log. Objects created earlier have lower ids and
 * are expected to hear first.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

using namespace physics_test;
using Log = std::vector<std::string>;

namespace {

struct TriggerTest : ::testing::Test {
  engine::testing::World world;
  Log log;
  // Attaches a recorder to the object that owns c. Passing false for stays leaves only enters and
  // exits, so a test can compare the whole log without counting steps.
  Recorder* Listen(engine::Component* c, bool stays = true) {
    auto* r = c->gameObject()->AddComponent<Recorder>();
    r->log = &log;
    r->stays = stays;
    return r;
  }
  // Keeps only the entries of one kind ("Enter", "Exit"...).
  Log Only(const std::string& kind) {
    Log out;
    // Matches a substring, so "Enter" takes enters of any sort and "Trigger" takes all trigger
    // messages. The log itself is left as it is.
    for (auto& l : log)
      if (l.find(kind) != std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(TriggerTest, WalkingCapsuleEntersStaysInAndLeavesABoxTrigger) {
  Floor();
  auto* gate = Box("gate", {0, 1, 5}, {4, 2, 1}, 0, true);
  auto* cc = Runner("runner", {0, 0.1f, 0});
  // At speed 3 the runner covers about 12 in 4 s, well past the gate's far side at z = 5.5, so
  // both the enter and the exit fall within the run.
  cc->gameObject()->AddComponent<Walker>()->velocity = {0, 0, 3};
  Listen(gate);
  Listen(cc);
  world.StepSeconds(4.f);
  log = Only("Trigger");
  // The gate was created first, so it has the lower id and hears first.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "gate:TriggerEnter(runner)");
  EXPECT_EQ(log[1], "runner:TriggerEnter(gate)");
  EXPECT_EQ(log[log.size() - 2], "gate:TriggerExit(runner)");
  EXPECT_EQ(log.back(), "runner:TriggerExit(gate)");
  // Inside for (1 + 2 * 0.5) / 3 s = 0.67 s: about 33 fixed steps of stays,
  // one per step for each side and nothing else in between.
  const int stays = Count(log, "gate:TriggerStay(runner)");
  EXPECT_NEAR(stays, 33, 3);
  EXPECT_EQ(Count(log, "runner:TriggerStay(gate)"), stays);
  // Two enters, two exits and one stay per side and step: with 33 stays that is 4 + 66 = 70 lines.
  // Any stray message would break the sum.
  EXPECT_EQ(static_cast<int>(log.size()), 4 + 2 * stays);
  EXPECT_EQ(Count(log, "gate:TriggerEnter(runner)"), 1);
}

TEST_F(TriggerTest, TwoTriggersHearEachOtherInIdOrderOnBothObjects) {
  auto* still = Box("still", {0, 0, 0}, {1, 1, 1}, 0, true);
  auto* mover = KinematicTrigger("mover", {3, 0, 0});
  Listen(still, false);
  Listen(mover, false);
  // Steps while the two are apart, so the enter that follows comes from the move and not from
  // creation.
  world.Step(3);
  EXPECT_TRUE(log.empty());
  mover->transform()->SetPosition({0.5f, 0, 0});
  world.Step(3);
  mover->transform()->SetPosition({3, 0, 0});
  world.Step(3);
  EXPECT_EQ(log, (Log{"still:TriggerEnter(mover)", "mover:TriggerEnter(still)", "still:TriggerExit(mover)",
                      "mover:TriggerExit(still)"}));
}

// The boxes overlap by half, but neither has a body, and such a pair sends no messages.
TEST_F(TriggerTest, TwoStaticTriggersNeverTouch) {
  auto* a = Box("a", {0, 0, 0}, {1, 1, 1}, 0, true);
  Box("b", {0.5f, 0, 0}, {1, 1, 1}, 0, true);
  Listen(a);
  world.Step(5);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, ChildColliderMessagesAlsoReachTheBodyObject) {
  Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  auto* body = engine::GameObject::Create("body");
  body->transform()->SetPosition({5, 0, 0});
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* child = engine::GameObject::Create("child", body->transform());
  child->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  Listen(child->GetComponent<engine::BoxCollider>(), false);
  // The body object has no collider of its own. It hears the message because its rigidbody owns
  // the child's collider, and it hears it after the child.
  Listen(body->GetComponent<engine::Rigidbody>(), false);
  world.Step(2);
  body->transform()->SetPosition({0, 0, 0});
  world.Step(2);
  EXPECT_EQ(log, (Log{"child:TriggerEnter(zone)", "body:TriggerEnter(zone)"}));
}

TEST_F(TriggerTest, TriggerSpawnedInsideAnotherGetsEnterOnTheNextStep) {
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  Listen(zone, false);
  world.Step(3);
  auto* spawned = KinematicTrigger("spawned", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});  // wholly inside
  Listen(spawned, false);
  // Creating an overlap sends nothing by itself; the step after it does.
  EXPECT_TRUE(log.empty());
  world.Step(2);
  EXPECT_EQ(log, (Log{"zone:TriggerEnter(spawned)", "spawned:TriggerEnter(zone)"}));
}

// The rule: a collider that stops taking part sends no exits; its pairs are
// forgotten and start over with an enter.
TEST_F(TriggerTest, DisabledColliderSendsNoExitAndEntersAgainWhenReEnabled) {
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  auto* block = KinematicTrigger("block", {0, 0, 0});
  Listen(zone, false);
  Listen(block, false);
  world.Step(3);
  // Both sides listen, so each new touch adds two enters: 2 now, then 4, then 6.
  ASSERT_EQ(Only("Enter").size(), 2u);
  block->SetEnabled(false);
  world.Step(3);
  EXPECT_TRUE(Only("Exit").empty());
  // Off and on within one frame, as a trigger refresh does: a fresh enter.
  block->SetEnabled(true);
  world.Step(3);
  EXPECT_EQ(Only("Enter").size(), 4u);
  // No step runs between these two calls, yet the pair is still forgotten and starts over.
  block->SetEnabled(false);
  block->SetEnabled(true);
  world.Step(3);
  EXPECT_EQ(Only("Enter").size(), 6u);
  EXPECT_TRUE(Only("Exit").empty());
}

TEST_F(TriggerTest, DeactivatedOrDestroyedObjectSendsNoExit) {
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  auto* a = KinematicTrigger("a", {-1, 0, 0});
  auto* b = KinematicTrigger("b", {1, 0, 0});
  Listen(zone, false);
  world.Step(3);
  // One enter each for a and b, as only the zone listens. The count must stay at 2 after both are
  // gone, since neither sends an exit.
  ASSERT_EQ(log.size(), 2u);
  a->gameObject()->SetActive(false);
  engine::Destroy(b->gameObject());
  world.Step(3);
  EXPECT_EQ(log.size(), 2u);
  a->gameObject()->SetActive(true);
  world.Step(3);
  EXPECT_EQ(log.back(), "zone:TriggerEnter(a)");
}

TEST_F(TriggerTest, IgnoringATouchingPairEndsItWithAnExit) {
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  auto* block = KinematicTrigger("block", {0, 0, 0});
  Listen(zone, false);
  world.Step(3);
  // Unlike disabling, this leaves both colliders taking part, so the pair ends with an exit.
  // Passing false later lifts the rule, and the overlap that is still there counts as a new enter.
  engine::Physics::IgnoreCollision(zone, block);
  world.Step(3);
  engine::Physics::IgnoreCollision(zone, block, false);
  world.Step(3);
  EXPECT_EQ(log, (Log{"zone:TriggerEnter(block)", "zone:TriggerExit(block)", "zone:TriggerEnter(block)"}));
}

// A handler that destroys the other side at once: the other side hears
// nothing more and later pairs are still delivered.
struct Smasher : engine::Behaviour {
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.name() == "victim") engine::DestroyImmediate(other.gameObject());
  }
};

TEST_F(TriggerTest, HandlerMayDestroyTheOtherSide) {
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  // The smasher is added before the recorder and acts first. The expected log has no zone entry
  // for the victim, so the destroyed collider is not passed on to the rest of the zone's
  // behaviours either.
  zone->gameObject()->AddComponent<Smasher>();
  Listen(zone, false);
  auto* victim = KinematicTrigger("victim", {0, 0, 0});
  Listen(victim, false);
  auto* other = KinematicTrigger("other", {1.2f, 0, 0});
  Listen(other, false);
  world.Step(3);
  EXPECT_EQ(log, (Log{"zone:TriggerEnter(other)", "other:TriggerEnter(zone)"}));
}

TEST_F(TriggerTest, DisabledBehaviourHearsNothingButTheOthersDo) {
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  auto* off = Listen(zone, false);
  // Only the recorder is switched off; the zone's collider keeps working, so the block still gets
  // its message.
  off->SetEnabled(false);
  auto* block = KinematicTrigger("block", {0, 0, 0});
  Listen(block, false);
  world.Step(3);
  EXPECT_EQ(log, (Log{"block:TriggerEnter(zone)"}));
}

}  // namespace
