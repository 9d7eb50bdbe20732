/*
 * Checks ray, overlap and check queries against a small scene that the fixture rebuilds for each
 * test. A floor with its top at y = 0, a solid crate over y 0 to 2 and a trigger zone over y 4 to
 * 6 are stacked on one vertical line, so the expected distances follow from those heights. Layer
 * names and the global trigger switch decide what a query may see. Most tests query without
 * stepping the world, since queries read the current state of the colliders.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace physics_test;
using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;

namespace {

TEST(LayerMaskTest, BuiltInAndDefinedNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_TRUE(LayerMask::Define(9, "Holders"));
  // Layers run from 0 to 31, one per bit of a 32-bit mask, so 32 is refused and 31 is the last
  // that fits.
  EXPECT_FALSE(LayerMask::Define(32, "Too far"));
  EXPECT_TRUE(LayerMask::Define(31, "Last"));
  // An unknown name adds no bit instead of shifting by its -1, so the result is 1 + 512 = 513.
  EXPECT_EQ(LayerMask::GetMask("Default", "Holders", "Nope"), 1 | (1 << 9));
  // The shift is done unsigned because bit 31 is the sign bit of an int; as an int the mask is
  // negative.
  EXPECT_EQ(LayerMask::GetMask("Last"), static_cast<int>(1u << 31));
  EXPECT_TRUE(LayerMask(LayerMask::GetMask("Holders")).Contains(9));
  // Names are shared by the whole process, so they are reset here to keep them from reaching tests
  // that run later.
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("Holders"), -1);
}

struct QueryTest : ::testing::Test {
  engine::testing::World world;
  int ground = 0, obstacle = 0;
  engine::BoxCollider *floor = nullptr, *crate = nullptr, *zone = nullptr;
  void SetUp() override {
    LayerMask::Define(9, "Ground");
    LayerMask::Define(11, "Obstacle");
    ground = LayerMask::NameToLayer("Ground");
    obstacle = LayerMask::NameToLayer("Obstacle");
    // The order of creation matters: overlap results are sorted by instance id, and the tests
    // expect floor, crate, zone.
    floor = Floor(ground);
    crate = Box("crate", {0, 1, 0}, {2, 2, 2}, obstacle);
    zone = Box("zone", {0, 5, 0}, {2, 2, 2}, 0, true);
  }
};

TEST_F(QueryTest, RaycastHonoursTheMaskAndTheTriggerOption) {
  engine::RaycastHit hit;
  const glm::vec3 above(0, 10, 0), down(0, -1, 0);
  // The crate and the zone lie on the ray too, but the mask passes over them, so the distance is
  // the full 10 down to y = 0.
  ASSERT_TRUE(Physics::Raycast(above, down, hit, 20.f, LayerMask::GetMask("Ground")));
  EXPECT_EQ(hit.collider, floor);
  EXPECT_NEAR(hit.distance, 10.f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  // With Obstacle in the mask the crate is nearer than the floor: its top is at y = 2, so the
  // distance is 10 - 2 = 8.
  ASSERT_TRUE(Physics::Raycast(above, down, hit, 20.f, LayerMask::GetMask("Ground", "Obstacle"),
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, crate);
  EXPECT_NEAR(hit.distance, 8.f, 1e-3f);
  // Triggers are seen by default and when asked, not when told to ignore them.
  ASSERT_TRUE(Physics::Raycast(above, down, hit));
  EXPECT_EQ(hit.collider, zone);
  // This switch changes what a call without an explicit option does. The Collide argument further
  // down still overrides it.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(above, down, hit));
  EXPECT_EQ(hit.collider, crate);
  ASSERT_TRUE(Physics::Raycast(above, down, hit, 20.f, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, zone);
  // Too short, or pointing away.
  EXPECT_FALSE(Physics::Raycast(above, down, 3.f));
  EXPECT_FALSE(Physics::Raycast(above, {0, 1, 0}));
}

// The ray starts at the centre of the crate, which is left out, so the first hit is the floor 1
// below.
TEST_F(QueryTest, RayFromInsideAColliderDoesNotHitIt) {
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, hit, 10.f));
  EXPECT_EQ(hit.collider, floor);
}

TEST_F(QueryTest, RaycastAllIsOrderedByDistanceAndSkipsIgnoreRaycastByDefault) {
  // The hidden box has its top at y = 7.5 and would come first in the list. The default mask
  // leaves out its layer, while AllLayers brings the count to 4.
  auto* hidden = Box("hidden", {0, 7, 0}, {1, 1, 1}, LayerMask::NameToLayer("Ignore Raycast"));
  auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 20.f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, zone);
  EXPECT_EQ(hits[1].collider, crate);
  EXPECT_EQ(hits[2].collider, floor);
  EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 20.f, Physics::AllLayers).size(), 4u);
  (void)hidden;
}

TEST_F(QueryTest, OverlapBoxWithMaskAndTriggersInOrExcluded) {
  // A box spanning the floor top, the crate and the trigger zone.
  const glm::vec3 c(0, 3, 0), h(0.5f, 3.5f, 0.5f);
  // The box spans y from 3 - 3.5 = -0.5 to 3 + 3.5 = 6.5, so it reaches all three colliders.
  auto all = Physics::OverlapBox(c, h, glm::quat(1, 0, 0, 0), Physics::AllLayers, QueryTriggerInteraction::Collide);
  EXPECT_EQ(all, (std::vector<Collider*>{floor, crate, zone}));  // by instance id
  EXPECT_EQ(Physics::OverlapBox(c, h, glm::quat(1, 0, 0, 0), Physics::AllLayers, QueryTriggerInteraction::Ignore),
            (std::vector<Collider*>{floor, crate}));
  EXPECT_EQ(Physics::OverlapBox(c, h, glm::quat(1, 0, 0, 0), LayerMask::GetMask("Ground")),
            (std::vector<Collider*>{floor}));
  EXPECT_TRUE(Physics::OverlapBox({0, 20, 0}, h).empty());
  // Wholly inside the crate counts too.
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 0.2f), (std::vector<Collider*>{crate}));
  // The sphere spans y -0.1 to 0.3 and so crosses y = 0, where the floor's top meets the crate's
  // bottom.
  EXPECT_EQ(Physics::OverlapSphere({0, 0.1f, 0}, 0.2f, LayerMask::GetMask("Ground", "Obstacle")),
            (std::vector<Collider*>{floor, crate}));
  // The crate's side is at x = 1. A reach of 1.3 - 0.4 = 0.9 overlaps it, and 1.5 - 0.4 = 1.1
  // stays clear. At y = 1 neither sphere comes down to the floor, which would otherwise answer as
  // well.
  EXPECT_TRUE(Physics::CheckSphere({1.3f, 1, 0}, 0.4f));
  EXPECT_FALSE(Physics::CheckSphere({1.5f, 1, 0}, 0.4f));
}

// There is no world step in this test: each change must show in the very next query.
TEST_F(QueryTest, QueriesSeeNewMovedAndDisabledCollidersAtOnce) {
  auto* s = engine::GameObject::Create("ball");
  s->transform()->SetPosition({5, 1, 5});
  auto* ball = s->AddComponent<engine::SphereCollider>();
  EXPECT_TRUE(Physics::CheckSphere({5, 1, 5}, 0.1f));
  s->transform()->SetPosition({-5, 1, 5});
  EXPECT_FALSE(Physics::CheckSphere({5, 1, 5}, 0.1f));
  EXPECT_TRUE(Physics::CheckSphere({-5, 1, 5}, 0.1f));
  ball->SetRadius(2.f);
  // The ball now reaches x = -5 + 2 = -3, which takes in the probe at -3.5.
  EXPECT_TRUE(Physics::CheckSphere({-3.5f, 1, 5}, 0.1f));
  ball->SetEnabled(false);
  EXPECT_FALSE(Physics::CheckSphere({-5, 1, 5}, 0.1f));
  s->layer = obstacle;
  ball->SetEnabled(true);
  // The probe spans y 0.9 to 1.1, above the floor, so the floor cannot answer for the Ground mask
  // in place of the ball.
  EXPECT_FALSE(Physics::CheckSphere({-5, 1, 5}, 0.1f, LayerMask::GetMask("Ground")));
  s->layer = ground;  // a layer change alone is picked up too
  EXPECT_TRUE(Physics::CheckSphere({-5, 1, 5}, 0.1f, LayerMask::GetMask("Ground")));
}

TEST_F(QueryTest, ScaledAndRotatedCollidersAreQueriedWhereTheyAre) {
  auto* g = engine::GameObject::Create("beam");
  g->transform()->SetPosition({0, 1, 10});
  g->transform()->SetLocalScale({4, 1, 1});
  g->transform()->SetEulerAngles({0, 90, 0});  // the long side now runs along z
  auto* b = g->AddComponent<engine::BoxCollider>();
  b->SetCenter({0.25f, 0, 0});  // one unit off along the turned x axis
  // Taking the centre from the transform keeps the test independent of which way along z the turn
  // moves it. The offset of 0.25 is scaled by 4, which gives the distance of 1 checked below.
  const glm::vec3 c = g->transform()->TransformPoint({0.25f, 0, 0});
  EXPECT_NEAR(glm::length(c - glm::vec3(0, 1, 10)), 1.f, 1e-4f);
  EXPECT_NEAR(c.x, 0.f, 1e-4f);
  // The beam reaches 4 / 2 = 2 each way along z, so probes at 1.8 are inside and one at 2.3 with
  // radius 0.1 is outside. Across it, 0.8 is beyond the half width of 0.5.
  for (float along : {-1.8f, 1.8f})
    EXPECT_EQ(Physics::OverlapSphere(c + glm::vec3(0, 0, along), 0.1f), (std::vector<Collider*>{b})) << along;
  EXPECT_TRUE(Physics::OverlapSphere(c + glm::vec3(0, 0, 2.3f), 0.1f).empty());
  EXPECT_TRUE(Physics::OverlapSphere(c + glm::vec3(0.8f, 0, 0), 0.1f).empty());
}

TEST_F(QueryTest, RestartClearsTheWorldAndItsRules) {
  Physics::IgnoreLayerCollision(ground, obstacle);
  Physics::SetGravity({0, -1, 0});
  Physics::SetQueriesHitTriggers(false);
  world.Restart();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ground, obstacle));
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
  EXPECT_TRUE(Physics::queriesHitTriggers());
  // The same ray would meet the zone, the crate or the floor if anything from SetUp were left.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
  // Layer names are project settings and stay.
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), ground);
  // And the new world steps.
  auto* rb = Box("block", {0, 5, 0}, {1, 1, 1})->gameObject()->AddComponent<engine::Rigidbody>();
  // Under the restored gravity the block falls about 0.5 * 9.81 * 0.25 = 1.2, to roughly 3.8. With
  // the earlier gravity of 1 it would still be near 4.9, so this also shows that stepping uses the
  // reset value.
  world.StepSeconds(0.5f);
  EXPECT_LT(rb->position().y, 4.f);
}

TEST_F(QueryTest, MultiPartDynamicBodyReportsThePartThatWasHit) {
  auto* g = engine::GameObject::Create("body");
  g->transform()->SetPosition({5, 3, 5});
  auto* rb = g->AddComponent<engine::Rigidbody>();
  rb->SetUseGravity(false);
  auto* left = engine::GameObject::Create("left", g->transform());
  left->transform()->SetLocalPosition({-1, 0, 0});
  auto* leftBox = left->AddComponent<engine::BoxCollider>();
  auto* right = engine::GameObject::Create("right", g->transform());
  right->transform()->SetLocalPosition({1, 0, 0});
  // The layer belongs to the child object, so the parts of one body can be on different layers.
  right->layer = obstacle;
  auto* rightBox = right->AddComponent<engine::BoxCollider>();
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({6, 10, 5}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, rightBox);
  EXPECT_EQ(hit.rigidbody(), rb);
  ASSERT_TRUE(Physics::Raycast({4, 10, 5}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, leftBox);
  EXPECT_EQ(Physics::OverlapSphere({6, 3, 5}, 0.1f), (std::vector<Collider*>{rightBox}));
  // The sphere spans x 3.8 to 6.2 and touches both parts. The mask is applied to each collider,
  // not to the body, so only the right part is returned.
  EXPECT_EQ(Physics::OverlapSphere({5, 3, 5}, 1.2f, LayerMask::GetMask("Obstacle")),
            (std::vector<Collider*>{rightBox}));
}

}  // namespace
