/*
 * Steps rigid bodies through falls, forces, constraints, explosions and sleep, and compares their
 * positions and velocities with values worked out by hand. Each test builds its bodies first and
 * sets rules and forces next, since these take effect when the world steps. Settled results get a
 * tolerance, while exact comparison is kept for bodies that must not move and for the repeat of a
 * seeded run. The explosion tests share one pair of helpers, so the scatter test and the
 * determinism test exercise the same scene.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

using namespace physics_test;
using engine::Rigidbody;

namespace {

struct RigidbodyTest : ::testing::Test {
  engine::testing::World world;
};

// The half-unit cube rests with its centre at y = 0.25 on a floor at 0. The kinematic flag is set
// before any step, so a kinematic block never starts to fall.
Rigidbody* Block(const std::string& name, glm::vec3 at, bool kinematic = false) {
  auto* b = Box(name, at, {0.5f, 0.5f, 0.5f});
  auto* rb = b->gameObject()->AddComponent<Rigidbody>();
  rb->SetIsKinematic(kinematic);
  return rb;
}

TEST_F(RigidbodyTest, FallsOntoTheFloorAndReportsTheCollisionWithTheFloorLayer) {
  engine::LayerMask::Define(9, "Ground");
  Floor(engine::LayerMask::NameToLayer("Ground"));
  auto* rb = Block("block", {0, 3, 0});
  struct Landing : engine::Behaviour {
    int enters = 0, stays = 0, layer = -1;
    glm::vec3 normal{0.f};
    void OnCollisionEnter(engine::Collision& c) override {
      ++enters;
      layer = c.gameObject->layer;
      // A first contact can only be read if there is one. Without it the normal stays zero and the
      // check at the end of the test fails.
      if (c.contactCount() > 0) normal = c.GetContact(0).normal;
    }
    void OnCollisionStay(engine::Collision&) override { ++stays; }
  };
  auto* landing = rb->gameObject()->AddComponent<Landing>();
  world.StepSeconds(2.f);
  EXPECT_NEAR(rb->position().y, 0.25f, 0.02f);
  EXPECT_EQ(landing->enters, 1);
  // The fall of 2.75 takes about 0.75 s, which leaves some 60 fixed steps of contact. The bound is
  // much lower because a block that falls asleep stops getting stays.
  EXPECT_GT(landing->stays, 20);
  EXPECT_EQ(landing->layer, engine::LayerMask::NameToLayer("Ground"));
  EXPECT_GT(landing->normal.y, 0.99f);  // from the floor towards the block
}

TEST_F(RigidbodyTest, KinematicStaysPutUntilSwitchedThenFallsAndCanBePushedAtOnce) {
  Floor();
  auto* rb = Block("block", {0, 2, 0}, true);
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(rb->position().y, 2.f);
  // The impulse is dropped, not kept for later: the z velocity is still 0 once the block has
  // become dynamic.
  rb->AddForce({0, 0, 100}, engine::ForceMode::Impulse);  // ignored while kinematic
  rb->SetIsKinematic(false);
  rb->AddForce({5, 0, 0}, engine::ForceMode::VelocityChange);  // applied in the next step
  world.Step(2);
  EXPECT_NEAR(rb->velocity().x, 5.f, 0.01f);
  EXPECT_NEAR(rb->velocity().z, 0.f, 1e-4f);
  EXPECT_LT(rb->position().y, 2.f);
  rb->SetIsKinematic(true);
  const glm::vec3 held = rb->position();
  world.StepSeconds(0.5f);
  // Exact equality is meant here: a body switched back to kinematic must not drift at all, and its
  // velocity must be cleared.
  EXPECT_EQ(rb->position(), held);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.f));
}

TEST_F(RigidbodyTest, IgnoredPairsAndLayersLetBodiesFallThrough) {
  engine::LayerMask::Define(10, "Collectible");
  auto* floor = Floor();
  auto* kept = Block("kept", {-3, 2, 0});
  auto* ignored = Block("ignored", {0, 2, 0});
  auto* layered = Block("layered", {3, 2, 0});
  layered->gameObject()->layer = engine::LayerMask::NameToLayer("Collectible");
  // This rule covers one pair of colliders, and the next one a whole pair of layers. The kept
  // block falls under neither and shows that the floor still holds others.
  engine::Physics::IgnoreCollision(ignored->GetComponent<engine::Collider>(), floor);
  engine::Physics::IgnoreLayerCollision(0, engine::LayerMask::NameToLayer("Collectible"));
  world.StepSeconds(1.5f);
  EXPECT_NEAR(kept->position().y, 0.25f, 0.02f);
  // A free fall of 1.5 s covers about 11, so a body that passes the floor is far below -3 by now.
  EXPECT_LT(ignored->position().y, -3.f);
  EXPECT_LT(layered->position().y, -3.f);
}

TEST_F(RigidbodyTest, ConstraintsAndGravitySwitch) {
  auto* falling = Block("falling", {0, 5, 0});
  auto* floating = Block("floating", {3, 5, 0});
  floating->SetUseGravity(false);
  auto* locked = Block("locked", {6, 5, 0});
  locked->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
  locked->SetVelocity({1, 0, 0});
  world.StepSeconds(0.5f);
  EXPECT_LT(falling->position().y, 4.f);
  EXPECT_FLOAT_EQ(floating->position().y, 5.f);
  EXPECT_FLOAT_EQ(locked->position().y, 5.f);
  // Freezing y leaves x free, so a speed of 1 for 0.5 s moves the block from 6 to 6.5.
  EXPECT_NEAR(locked->position().x, 6.5f, 0.02f);
}

// Blocks resting in a ring around the centre of the blast.
std::vector<Rigidbody*> Scatter(int n) {
  std::vector<Rigidbody*> blocks;
  for (int i = 0; i < n; ++i) {
    // Spreads the blocks evenly over a full turn. With n = 12, i = 3 is a quarter turn and lands
    // at (0, 0.25, 11). An n of 0 skips the loop and with it the division.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    blocks.push_back(Block("block" + std::to_string(i), {std::cos(a), 0.25f, 10 + std::sin(a)}));
  }
  return blocks;
}

void Explode(const std::vector<Rigidbody*>& blocks) {
  for (auto* rb : blocks) {
    // A threshold of 0 keeps the block from falling asleep, so a later low speed means that it
    // really came to rest.
    rb->SetSleepThreshold(0.f);
    // The centre is shifted by at most 0.2 while the blocks stand 1 away, so the push still points
    // outwards for each of them. Random values are drawn per block, so the order of the list is
    // part of what makes a run repeatable.
    rb->AddExplosionForce(400.f, glm::vec3(0, 0, 10) + engine::Random::insideUnitSphere() * 0.2f, 5.f);
    rb->AddTorque(engine::Random::onUnitSphere() * 20.f);
  }
}

TEST_F(RigidbodyTest, ExplosionScattersBodiesThatThenComeToRest) {
  Floor();
  auto blocks = Scatter(12);
  world.StepSeconds(0.5f);
  // The blocks must be at rest before the blast, or leftover motion would mix with the directions
  // checked after it.
  for (auto* rb : blocks) ASSERT_LT(glm::length(rb->velocity()), 0.05f);
  Explode(blocks);
  world.Step(2);
  for (auto* rb : blocks) {
    const glm::vec3 out = rb->position() - glm::vec3(0, 0, 10);
    // Pushed outwards from the centre.
    EXPECT_GT(glm::dot(rb->velocity(), glm::vec3(out.x, 0, out.z)), 0.f) << rb->name();
  }
  world.StepSeconds(8.f);
  for (auto* rb : blocks) {
    const glm::vec3 p = rb->position() - glm::vec3(0, 0, 10);
    // The ring has a radius of 1, so every block must have travelled at least 1 further out.
    EXPECT_GT(std::hypot(p.x, p.z), 2.f) << rb->name();
    EXPECT_LT(glm::length(rb->velocity()), 0.05f) << rb->name();
    EXPECT_LT(glm::length(rb->angularVelocity()), 0.1f) << rb->name();
    EXPECT_GT(rb->position().y, 0.f) << rb->name();
  }
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
  auto* nearBody = Block("near", {1, 0, 0});
  auto* farBody = Block("far", {3, 0, 0});
  auto* outside = Block("outside", {5, 0, 0});
  for (auto* rb : {nearBody, farBody, outside}) {
    rb->SetUseGravity(false);
    rb->AddExplosionForce(10.f, {0, 0, 0}, 4.f, 0.f, engine::ForceMode::VelocityChange);
  }
  world.Step(2);
  // The push scales with 1 - distance / radius: 1 - 1/4 = 0.75 here and 1 - 3/4 = 0.25 for the far
  // block. The distance is taken to the body's centre; from the near face at 0.75 the factor would
  // be 0.8125.
  EXPECT_NEAR(nearBody->velocity().x, 10.f * 0.75f, 1e-3f);
  EXPECT_NEAR(farBody->velocity().x, 10.f * 0.25f, 1e-3f);
  EXPECT_EQ(outside->velocity(), glm::vec3(0.f));
}

TEST_F(RigidbodyTest, SleepsWhenRestingUnlessTheThresholdIsZero) {
  Floor();
  auto* sleeper = Block("sleeper", {0, 0.3f, 0});
  auto* awake = Block("awake", {3, 0.3f, 0});
  awake->SetSleepThreshold(0.f);
  world.StepSeconds(4.f);
  EXPECT_TRUE(sleeper->IsSleeping());
  EXPECT_FALSE(awake->IsSleeping());
  // A force wakes a sleeping body, with no separate call for it.
  sleeper->AddForce({0, 200, 0});
  world.Step(2);
  EXPECT_FALSE(sleeper->IsSleeping());
  EXPECT_GT(sleeper->velocity().y, 0.f);
}

TEST_F(RigidbodyTest, DynamicBodyBouncesOffAController) {
  Floor();
  auto* cc = Runner("runner", {0, 0.1f, 0});
  auto* rb = Block("block", {0, 4, 0});
  std::vector<std::string> log;
  auto* r = rb->gameObject()->AddComponent<Recorder>();
  r->log = &log;
  r->stays = false;
  world.StepSeconds(1.f);
  ASSERT_FALSE(log.empty());
  // The runner stands on the spot where the block comes down, so it has to be touched before the
  // floor is.
  EXPECT_EQ(log.front(), "block:CollisionEnter(runner)");
  (void)cc;
}

// The same inputs give the same run, bit for bit.
std::vector<glm::vec3> RunExplosion() {
  // Each run owns its world, which is gone on return, so the second run starts from fresh state
  // and does not carry on from the first.
  engine::testing::World world;
  Floor();
  auto blocks = Scatter(10);
  world.StepSeconds(0.3f);
  Explode(blocks);
  world.StepSeconds(3.f);
  std::vector<glm::vec3> out;
  // Positions are copied out as values because the bodies do not outlive this function's world.
  for (auto* rb : blocks) out.push_back(rb->position());
  return out;
}

TEST(RigidbodyDeterminism, SameSeedSameResult) {
  const auto a = RunExplosion();
  const auto b = RunExplosion();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
}

}  // namespace
