/*
 * Checks how blocks leave a runner's stack when it is knocked, exploded or halved, and how they
 * come to rest. Most tests load an AI with blocks through the fixture, throw them, step two frames
 * to look at them in flight, then step on until they have landed. A kinematic body is the sign of
 * rest throughout, while IsTaken tells whether a runner may pick the block up.
 */
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/world/MainCollectibleForceHandler.h"
#include "game/results/StandingHolder.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::MainCollectibleForceHandler;
using Kvh::Entity::Environment::LevelEnd::StandingHolder;

// The carried list keeps the blocks in pick-up order, so a test can still inspect them after the
// runner has let go of them.
struct ThrowTest : BlockWorld {
  CharacterCollectibleHandler* player = nullptr;
  CharacterCollectibleHandler* ai = nullptr;
  std::vector<MainCollectible*> carried;

  // The AI (colour entry 1) on stage 0's floor carrying `n` of its own blocks.
  void AiCarrying(int n) {
    BuildScene();
    player = AddRunner(true, {0, 0, -40});
    ai = AddRunner(false, {0, 0, 0});
    world.Step();
    for (int i = 0; i < n; ++i) {
      auto* b = Block({3.f + i, 0, -5}, Colour(1));
      Touch(ai, b);
      carried.push_back(b);
    }
    // The AI goes back to the origin after the pick-ups, and the stack gets 0.3 s before its count
    // is checked.
    ai->transform()->SetPosition({0, 0, 0});
    world.StepSeconds(0.3f);
    ASSERT_EQ(ai->ballCount(), n);
  }

  static engine::Rigidbody* Body(MainCollectible* b) { return b->GetComponent<engine::Rigidbody>(); }
  static MainCollectibleForceHandler* Force(MainCollectible* b) { return b->GetComponent<MainCollectibleForceHandler>(); }
  // One moving block is enough for false; an empty list counts as resting.
  bool AllResting() const {
    for (auto* b : carried)
      if (!Body(b)->isKinematic()) return false;
    return true;
  }
};

TEST_F(ThrowTest, AKnockScattersTheStackGreyAndTheBlocksArePickableOnceTheyRest) {
  AiCarrying(5);
  const glm::vec3 hitter = ai->transform()->position() + glm::vec3(0, 0, -1);
  ai->GetHitByAnother(300.25f, hitter, 35.f);
  EXPECT_EQ(ai->ballCount(), 0);
  world.Step(2);
  for (auto* b : carried) {
    SCOPED_TRACE(b->name());
    EXPECT_TRUE(ColorsEqual(b->Color(), ColorHolder::NotrColor));
    EXPECT_TRUE(ColorsEqual(b->StartColor(), Colour(1)->GetColor())) << "it still goes home as the AI's";
    EXPECT_TRUE(b->IsTaken) << "nobody takes a flying block";
    EXPECT_FALSE(Body(b)->isKinematic());
    EXPECT_EQ(b->transform()->parent(), spawner->transform());
  }
  // The wait gives up after 1200 steps, so a block that never settles fails the test instead of
  // hanging it.
  ASSERT_TRUE(world.StepUntil([&] { return AllResting(); }, 60 * 20));
  for (auto* b : carried) {
    SCOPED_TRACE(b->name());
    EXPECT_FALSE(b->IsTaken);
    EXPECT_FALSE(Force(b)->explosioncollider->enabled());
  }
  // Anyone may take a grey block; it takes the new runner's colour.
  MainCollectible* grey = carried.front();
  Touch(player, grey);
  EXPECT_EQ(player->ballCount(), 1);
  EXPECT_TRUE(ColorsEqual(grey->Color(), Colour(0)->GetColor()));
}

TEST_F(ThrowTest, AnExplosionKeepsTheColours) {
  AiCarrying(3);
  ai->JustExplodeCollectibles(450.f, ai->transform()->position(), 100.f, true);
  EXPECT_EQ(ai->ballCount(), 0);
  world.Step(2);
  for (auto* b : carried) EXPECT_FALSE(Body(b)->isKinematic());
  ASSERT_TRUE(world.StepUntil([&] { return AllResting(); }, 60 * 20));
  for (auto* b : carried) {
    EXPECT_TRUE(ColorsEqual(b->Color(), Colour(1)->GetColor()));
    EXPECT_FALSE(b->IsTaken);
  }
}

TEST_F(ThrowTest, TouchingARunnerNeverEndsTheFlight) {
  BuildScene();
  world.Step();
  auto* onRunner = Block({0, 5, -60}, Colour(0));
  auto* onGround = Block({0, 5, 0}, Colour(0));
  auto* runnerSlab = engine::GameObject::Create("RunnerSlab");
  runnerSlab->layer = content::kPlayerLayer;
  runnerSlab->transform()->SetPosition({0, 4.f, -60});
  // Centred at y 4 and 1 high, the slab has its top at 4.5, just under the block dropped from 5.
  runnerSlab->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
  for (auto* b : {onRunner, onGround}) {
    // No runner threw these blocks, so the flag is set by hand; whether landing clears it is what
    // the end of the test compares.
    b->IsTaken = true;
    Force(b)->Explode(0.f, b->position(), 1.f);
  }
  // A fixed time is used because one of the two blocks must be shown not to come to rest.
  world.StepSeconds(3.f);
  EXPECT_FALSE(Body(onRunner)->isKinematic());
  EXPECT_TRUE(onRunner->IsTaken);
  EXPECT_TRUE(Body(onGround)->isKinematic());
  EXPECT_FALSE(onGround->IsTaken);
}

TEST_F(ThrowTest, AfterThePodiumTheFlightColliderStays) {
  AiCarrying(1);
  StandingHolder::worked = true;
  ai->GetHitByAnotherRandomDir(100.f, ai->transform()->position(), 35.f);
  world.Step(2);
  ASSERT_TRUE(world.StepUntil([&] { return AllResting(); }, 60 * 20));
  // After an ordinary knock this collider is off once the block rests; with the flag set before
  // the throw it stays on.
  EXPECT_TRUE(Force(carried[0])->explosioncollider->enabled());
  EXPECT_TRUE(Force(carried[0])->triggerCollider->enabled());
}

TEST_F(ThrowTest, WithTheLevelFinishFlagAThrowGivesNoFlightCollider) {
  AiCarrying(1);
  StandingHolder::levelFinish = true;
  ai->GetHitByAnotherRandomDir(100.f, ai->transform()->position(), 35.f);
  world.Step(2);
  EXPECT_FALSE(Body(carried[0])->isKinematic());
  EXPECT_FALSE(Force(carried[0])->explosioncollider->enabled());
}

TEST_F(ThrowTest, RemoveHalfThrowsTheBlocksAboveTheMiddle) {
  struct Row {
    int carried;
    // The count follows (carried - 1) / 2 in whole numbers: 10 gives 9 / 2 = 4 and 11 gives 5,
    // while 0, 1 and 2 lose nothing.
    int thrown;
  } rows[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {10, 4}, {11, 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.carried);
    world.Restart();
    content::RegisterAll();
    areas.clear();
    BuildScene();
    auto* runner = dynamic_cast<AICharacterCollectibleHandler*>(AddRunner(false, {0, 0, 0}));
    world.Step();
    // Extra blocks handed straight to a runner whose controller is off.
    runner->_controller->SetEnabled(false);
    runner->AddHackyCollectible(row.carried);
    ASSERT_EQ(runner->ballCount(), row.carried);
    // The order is noted before the throw, since RemoveHalf shortens the runner's own list.
    std::vector<ICollectible*> before;
    for (const auto& c : runner->_characterCollectibles()) before.push_back(c.get());
    runner->RemoveHalf(800.f, runner->transform()->position() + glm::vec3(0, 0, 25), 35.f);
    const int kept = row.carried - row.thrown;
    ASSERT_EQ(runner->ballCount(), kept);
    for (int i = 0; i < row.carried; ++i) {
      const bool grey = ColorsEqual(before[i]->Color(), ColorHolder::NotrColor);
      // Grey must start exactly at the kept count: with 10 carried and 4 thrown, blocks 0 to 5
      // keep their colour and 6 to 9 turn grey.
      EXPECT_EQ(grey, i >= kept) << "block " << i;
    }
  }
}

}  // namespace
}  // namespace blocks_test
