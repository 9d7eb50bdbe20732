// The reward fly of the level scene's screens: one arrival per image, one
// done call after the last, and the running type while it flies.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/ui/RewardSpawner.h"
#include "tests/game/results/ResultsFixture.h"

using Kvh::EventChannels::RewardAnimationCallEventChannel;
using Kvh::UI::RewardSpawner;
using Kvh::UI::RewardType;

namespace {

struct RewardSpawnerTest : ResultsTest {
  engine::Transform* target = nullptr;
  void SetUp() override {
    ResultsTest::SetUp();
    target = engine::RectTransform::Of(engine::GameObject::Create("Target"))->transform();
  }
};

TEST_F(RewardSpawnerTest, EveryImageArrivesThenTheFlyIsDoneOnce) {
  auto* spawner = engine::FindObjectOfType<RewardSpawner>(true);
  ASSERT_NE(spawner, nullptr);
  ASSERT_EQ(RewardSpawner::CoinCount, spawner->coinCount);
  std::vector<float> arrivals;
  float doneAt = -1.f;
  int done = 0;
  const float start = engine::Time::time();
  ASSERT_TRUE(RewardAnimationCallEventChannel::RequestReward(
      RewardType::Ticket, target, [&] { arrivals.push_back(engine::Time::time() - start); },
      [&] {
        ++done;
        doneAt = engine::Time::time() - start;
        EXPECT_EQ(static_cast<int>(arrivals.size()), spawner->coinCount);
      }));
  EXPECT_EQ(RewardSpawner::currentType, RewardType::Ticket);
  ASSERT_TRUE(world.StepUntil([] { return RewardSpawner::currentType == RewardType::None; }, 600));
  ASSERT_EQ(static_cast<int>(arrivals.size()), spawner->coinCount);
  EXPECT_EQ(done, 1);
  // Scatter, a half-second pause, then one image sent per frame.
  EXPECT_GE(arrivals.front(), 0.5f + spawner->goingTargetDuration);
  EXPECT_NEAR(arrivals.back() - arrivals.front(), (spawner->coinCount - 1) * world.dt(), 2.5f * world.dt());
  EXPECT_NEAR(doneAt - arrivals.back(), 0.1f, 3.f * world.dt());
  // The pool is kept and every image hidden again.
  ASSERT_EQ(static_cast<int>(spawner->rewards().size()), spawner->coinCount);
  for (const auto& image : spawner->rewards()) EXPECT_FALSE(image->gameObject()->activeSelf());

  // A second fly reuses the pool and runs its own callbacks.
  int second = 0;
  RewardAnimationCallEventChannel::RequestReward(RewardType::Coin, target, [&] { ++second; }, {});
  ASSERT_TRUE(world.StepUntil([] { return RewardSpawner::currentType == RewardType::None; }, 600));
  EXPECT_EQ(second, spawner->coinCount);
  EXPECT_EQ(static_cast<int>(spawner->rewards().size()), spawner->coinCount);
}

}  // namespace
