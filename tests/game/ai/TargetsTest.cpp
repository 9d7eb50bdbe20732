/*
 * Checks how the target components keep the waypoints handed to them: the order each kind holds,
 * the root it reports, and what a reader sees after a waypoint moves or is destroyed. MakeTarget
 * builds a target with numbered children, and Xs reduces its positions to x values, so an expected
 * order reads as a short list. Each test sets up its own World before it creates any object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "game/gameplay/characters/CharacterAITarget.h"
#include "game/gameplay/characters/CollectibleAITarget.h"
#include "game/gameplay/characters/PassableAITarget.h"
#include "game/gameplay/characters/PassableLadderAITarget.h"

using Kvh::Entity::AITargets::AITarget;
using Kvh::Entity::AITargets::AITargetType;
using Kvh::Entity::AITargets::CharacterAITarget;
using Kvh::Entity::AITargets::CollectibleAITarget;
using Kvh::Entity::AITargets::PassableAITarget;

namespace {

// An object with a target of kind T whose waypoints are `count` children at
// x = 1, 2, 3...; the waypoints are set before the target wakes, as a
// template sets them.
template <class T>
T* MakeTarget(int count, std::vector<engine::Transform*>* points = nullptr) {
  T* target = nullptr;
  engine::BuildScope([&] {
    auto* g = engine::GameObject::Create("Target");
    target = g->AddComponent<T>();
    std::vector<engine::Transform*> waypoints;
    for (int i = 0; i < count; ++i) {
      auto* p = engine::GameObject::Create("Waypoint" + std::to_string(i + 1), g->transform());
      p->transform()->SetPosition({static_cast<float>(i + 1), 0.f, 0.f});
      waypoints.push_back(p->transform());
    }
    target->SetTargets(waypoints);
    if (points) *points = waypoints;
  });
  return target;
}

std::vector<float> Xs(const AITarget& target) {
  std::vector<float> xs;
  // A target that gives no positions yields the same empty list as one with no waypoints, so tests
  // that must tell the two apart ask TargetPositions() themselves.
  if (auto positions = target.TargetPositions())
    for (const auto& p : *positions) xs.push_back(p.x);
  return xs;
}

}  // namespace

TEST(AITargets, KindsFixTheirTypeAndPassablesKeepTheThirdThenTheSecondWaypoint) {
  engine::testing::World world;
  struct Case {
    AITarget* target;
    AITargetType type;
    std::vector<float> waypoints;
  };
  // A passable with waypoints at x = 1, 2, 3 reads {3, 2}: the first is dropped, and so is a
  // fourth. The ladder kind shares the Passable type but keeps all of its waypoints in order.
  const Case cases[] = {
      {MakeTarget<CollectibleAITarget>(1), AITargetType::Collectible, {1}},
      {MakeTarget<CharacterAITarget>(2), AITargetType::Character, {1, 2}},
      {MakeTarget<PassableAITarget>(3), AITargetType::Passable, {3, 2}},
      {MakeTarget<PassableAITarget>(4), AITargetType::Passable, {3, 2}},
      {MakeTarget<PassableLadderAITarget>(4), AITargetType::Passable, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.target->TargetType(), c.type);
    EXPECT_EQ(Xs(*c.target), c.waypoints);
    ASSERT_NE(c.target->targetRoot(), nullptr);
    // The root is the first waypoint kept, not the first one given: x = 3 for the plain passables.
    EXPECT_FLOAT_EQ(c.target->targetRoot()->position().x, c.waypoints.front());
  }
}

TEST(AITargets, APassableWithFewerThanThreeWaypointsIsReportedAndKeepsWhatItHas) {
  engine::testing::World world;
  engine::Log::Clear();
  auto* target = MakeTarget<PassableAITarget>(2);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "needs three waypoints"));
  EXPECT_EQ(Xs(*target), (std::vector<float>{1, 2}));

  auto* empty = MakeTarget<PassableAITarget>(0);
  EXPECT_EQ(empty->targetRoot(), nullptr);
  // Having no waypoints is still a valid, empty list; no value at all is the answer once a
  // waypoint has been destroyed.
  ASSERT_TRUE(empty->TargetPositions().has_value());
  EXPECT_TRUE(empty->TargetPositions()->empty());
}

TEST(AITargets, WaypointsAreReadLiveAndReadEmptyOnceOneIsGone) {
  engine::testing::World world;
  std::vector<engine::Transform*> points;
  auto* target = MakeTarget<CharacterAITarget>(2, &points);

  points[1]->SetPosition({7.f, 0.f, 5.f});
  ASSERT_TRUE(target->TargetPositions().has_value());
  EXPECT_EQ((*target->TargetPositions())[1], glm::vec3(7.f, 0.f, 5.f));

  engine::Destroy(points[1]->gameObject());
  world.Step();
  // One lost waypoint withdraws the whole list, not just its own entry, while the root still gives
  // the surviving first one.
  EXPECT_FALSE(target->TargetPositions().has_value());
  EXPECT_EQ(target->targetRoot(), points[0]);
}
