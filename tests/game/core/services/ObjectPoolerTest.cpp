/*
 * Checks the object pool: filling, handing out, taking back and emptying it before a new level.
 * The fixture registers two templates, describes one pool for each and steps the world once so
 * that the pooler fills its queues. A spawned object leaves its queue and belongs to the caller
 * until AddToPool puts it back at the end. Blocks with the Reusable interface are reset through
 * Reuse and can return themselves through the static ObjectPooler::Instance.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPooler.h"
#include "game/core/Reusable.h"

using Kvh::Core::ObjectPooler;
using Kvh::Core::ReusableType;

namespace {
// A pooled block that goes back into the pool before a level change.
struct PooledBlock : Kvh::Core::Reusable {
  int reused = 0;
  void Reuse() override { ++reused; }
  // The type named here must be that of the pool the block came from, since it picks the queue the
  // block joins.
  void ReturnToPool() override { ObjectPooler::Instance->AddToPool(ReusableType::MainCollectible, gameObject()); }
};

struct PoolTest : ::testing::Test {
  engine::testing::World world;
  ObjectPooler* pooler = nullptr;
  engine::GameObject* holder = nullptr;

  // The order matters: templates are registered under their names first, and the pools are
  // described before the step, because the pooler reads them when it first runs.
  void SetUp() override {
    engine::Template::Register("Test/Block", [](engine::Transform* parent) {
      auto* g = engine::GameObject::Create("Block", parent);
      g->AddComponent<PooledBlock>();
      return g;
    });
    engine::Template::Register("Test/Plain", [](engine::Transform* parent) {
      return engine::GameObject::Create("Plain", parent);
    });
    holder = engine::GameObject::Create("holder");
    auto* obj = engine::GameObject::Create("pooler");
    pooler = obj->AddComponent<ObjectPooler>();
    // Three copies of the block, parented to the holder.
    pooler->pools.push_back({ReusableType::MainCollectible, 3, holder->transform(), {engine::Template("Test/Block")}});
    // A single copy with no parent given, built from a template that has no Reusable component.
    pooler->pools.push_back({ReusableType::BonusCollectible, 1, nullptr, {engine::Template("Test/Plain")}});
    world.Step();  // fills when it first runs
  }
};
}  // namespace

TEST_F(PoolTest, FillsInactiveCopiesAndHandsThemOutFirstInFirstOutReset) {
  // A reference, so the later size checks see the live queue as objects leave and return.
  auto& queue = pooler->poolHolder[ReusableType::MainCollectible];
  ASSERT_EQ(queue.size(), 3u);
  for (auto& obj : queue) {
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform()->parent(), holder->transform());
  }
  engine::GameObject* first = queue.front().get();
  // Position, scale and rotation are all spoiled while the object waits, so the checks below prove
  // that spawning resets each of them.
  first->transform()->SetPosition({4, 5, 6});
  first->transform()->SetLocalScale({2, 2, 2});
  first->transform()->SetEulerAngles({0, 90, 0});

  auto* got = pooler->SpawnFromPool(ReusableType::MainCollectible);
  ASSERT_EQ(got, first);
  EXPECT_TRUE(got->activeSelf());
  EXPECT_EQ(got->transform()->position(), glm::vec3(0.f));
  EXPECT_EQ(got->transform()->localScale(), glm::vec3(1.f));
  // Compared with a tolerance because Euler angles are worked out from the rotation and may not
  // come back as an exact zero.
  EXPECT_NEAR(got->transform()->eulerAngles().y, 0.f, 1e-4f);
  EXPECT_EQ(got->GetComponent<PooledBlock>()->reused, 1);
  EXPECT_EQ(queue.size(), 2u);  // out of the queue until added back

  // Adding back twice queues it once, at the end.
  got->transform()->SetParent(nullptr);
  pooler->AddToPool(ReusableType::MainCollectible, got);
  pooler->AddToPool(ReusableType::MainCollectible, got);
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.back().get(), got);
  EXPECT_FALSE(got->activeSelf());
  // The block was detached above, so this shows that returning it also restores the pool's parent.
  EXPECT_EQ(got->transform()->parent(), holder->transform());
  EXPECT_EQ(got->transform()->localPosition(), glm::vec3(0.f));
}

TEST_F(PoolTest, AnObjectWithoutTheReusableInterfaceIsHandedOutAndLogged) {
  auto* plain = pooler->SpawnFromPool(ReusableType::BonusCollectible);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                    "Plain Doesnt have IReusable interface you must inherit a component from it"));
  // A pool without a parent keeps returned objects under the pooler.
  pooler->AddToPool(ReusableType::BonusCollectible, plain);
  EXPECT_EQ(plain->transform()->parent(), pooler->transform());

  // The pool never grows: an empty queue gives nothing, and says so.
  pooler->SpawnFromPool(ReusableType::BonusCollectible);
  EXPECT_EQ(pooler->SpawnFromPool(ReusableType::BonusCollectible), nullptr);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "is empty"));
}

TEST_F(PoolTest, EveryLiveReusableReturnsItselfBeforeANewLevelAndASecondPoolerGoes) {
  std::set<engine::GameObject*> out;
  for (int i = 0; i < 3; ++i) out.insert(pooler->SpawnFromPool(ReusableType::MainCollectible));
  EXPECT_TRUE(pooler->poolHolder[ReusableType::MainCollectible].empty());
  // All three blocks are out at this point. The call makes each of them run its own ReturnToPool,
  // and the queue grows from 0 back to 3.
  Kvh::Core::GameManager::OnBeforeNewLevel();
  EXPECT_EQ(pooler->poolHolder[ReusableType::MainCollectible].size(), 3u);
  for (auto* obj : out) EXPECT_FALSE(obj->activeSelf());

  engine::Ref<engine::GameObject> second(engine::GameObject::Create("second pooler"));
  second->AddComponent<ObjectPooler>();
  world.Step();
  // The whole second object is destroyed, not just its component, and Instance keeps pointing at
  // the first pooler.
  EXPECT_FALSE(second);
  EXPECT_EQ(ObjectPooler::Instance.get(), pooler);
}
