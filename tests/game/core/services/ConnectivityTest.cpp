#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/World.h"
#include "engine/web/WebRequest.h"
#include "game/core/InternetConnectionChecker.h"

using Clock = std::chrono::steady_clock;

namespace {
struct ConnectivityTest : ::testing::Test {
  engine::testing::World world;
  engine::testing::LoopbackHttpServer server;  // answers 200 "ok"
  engine::GameObject* banner = nullptr;
  InternetConnectionChecker* checker = nullptr;
  int maxInFlight = 0;
  int frames = 0;

  void SetUp() override {
    banner = engine::GameObject::Create("NoConnection");
    auto* obj = engine::GameObject::Create("checker");
    checker = obj->AddComponent<InternetConnectionChecker>();
    checker->noConnectionObject = banner;
  }
  void Configure(float timeout) {
    engine::Settings::Set(InternetConnectionChecker::kUrlSetting, server.Url());
    engine::Settings::Set(InternetConnectionChecker::kTimeoutSetting, timeout);
  }
  // Steps frames until `pred` holds. The network answers in real time, so
  // the loop has a wall-clock deadline; game time only moves by the steps.
  bool StepUntil(const std::function<bool()>& pred) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!pred() && Clock::now() < deadline) {
      world.Step();
      ++frames;
      maxInFlight = std::max(maxInFlight, engine::WebRequest::ActiveCount());
      std::this_thread::yield();
    }
    return pred();
  }
};
}  // namespace

TEST_F(ConnectivityTest, TheBannerFollowsAPageThatGoesAwayAndComesBack) {
  ASSERT_TRUE(server.running());
  Configure(2.f);
  engine::Time::SetTimeScale(0.f);  // the pause between checks is real time
  world.Step(5);
  EXPECT_EQ(server.RequestCount(), 0);  // enabling alone starts nothing
  checker->StartCheck();
  checker->StartCheck();  // already running: still one loop
  ASSERT_TRUE(StepUntil([&] { return !banner->activeSelf(); }));
  EXPECT_EQ(server.RequestCount(), 1);

  // Each check waits for the previous one and the 3 s pause.
  const int before = frames;
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
  EXPECT_GE(frames - before, static_cast<int>(3.f / world.dt()) - 1);

  server.Stop();
  ASSERT_TRUE(StepUntil([&] { return banner->activeSelf(); }));
  // Back again: the first check that reaches it hides the banner.
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(StepUntil([&] { return !banner->activeSelf(); }));
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(maxInFlight, 1);
}

TEST_F(ConnectivityTest, ASilentPageTimesOutAsOfflineWithoutHoldingUpFrames) {
  server.SetReply(engine::testing::LoopbackHttpServer::Silent());
  ASSERT_TRUE(server.running());
  Configure(0.3f);
  banner->SetActive(false);
  checker->StartCheck();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  const int asked = frames;
  ASSERT_TRUE(StepUntil([&] { return banner->activeSelf(); }));
  EXPECT_GT(frames - asked, 1);  // frames went on while the request hung

  // Disabling ends the loop and drops the request in flight.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
  checker->SetEnabled(false);
  EXPECT_FALSE(checker->checking());
  world.Step();
  world.Step();
  EXPECT_EQ(engine::WebRequest::ActiveCount(), 0);
  world.StepSeconds(10.f);
  EXPECT_EQ(server.RequestCount(), 2);
}
