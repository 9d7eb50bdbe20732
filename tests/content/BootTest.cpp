#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/World.h"
#include "engine/web/WebRequest.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "platform/Journal.h"

using engine::PlayerPrefs;
using engine::SceneManager;
using Kvh::Core::GameManager;
using engine::testing::LoopbackHttpServer;

namespace {
// The probe endpoint answers 200 "ok", 500 with no body, or never.
const LoopbackHttpServer::Reply kOk{.status = 200, .body = "ok"};
const LoopbackHttpServer::Reply kServerError{.status = 500, .body = ""};
const LoopbackHttpServer::Reply kSilent = LoopbackHttpServer::Silent();

// The real boot scene, headless, against a local probe endpoint.
struct BootTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override { content::RegisterAll(); }
  void Point(const LoopbackHttpServer& server, float timeoutSeconds = 5.f) {
    engine::Settings::Set("probe.url", server.Url());
    engine::Settings::Set("probe.timeoutSeconds", timeoutSeconds);
  }
  bool BootToLevelScene() {
    SceneManager::LoadScene(0);
    return world.StepUntil([] { return SceneManager::ActiveIndex() > 0; }, 2000);
  }
  // Frame on which the first level scene became active.
  int BootFrame() {
    if (!BootToLevelScene()) return -1;
    return engine::Time::frameCount();
  }
};
}  // namespace

TEST_F(BootTest, BootsThroughToTheLevelSceneWithKeptObjects) {
  LoopbackHttpServer server(kOk);
  ASSERT_TRUE(server.running());
  Point(server);
  Kvh::Save::SaveSystem::SetLevel(10);  // theme 3
  ASSERT_TRUE(BootToLevelScene());
  EXPECT_EQ(SceneManager::ActiveIndex(), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("KillSwitch"), 1);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET / HTTP/1.1");
  // The game manager (with the play records) and the font manager live on.
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_NE(GameManager::Instance->GetComponent<PlayerData>(), nullptr);
  EXPECT_TRUE(FontManagerBuiltIn::IsInitialized);
  ASSERT_TRUE(Kvh::Core::SoundManager::instance);
  EXPECT_TRUE(Kvh::Core::SoundManager::instance->soundSource);
  EXPECT_NE(engine::FindObjectOfType<FontManagerBuiltIn>(), nullptr);
  EXPECT_GE(Kvh::Save::SaveSystem::AdaptiveUrpAssetChoice(), 0);
  for (const char* step : {"Boot: waiting for the publisher SDK", "Boot: render tier", "Boot: reachability probe",
                           "Boot: loading scene 4 for level 11"})
    EXPECT_TRUE(engine::Log::Contains(step)) << step;
}

TEST_F(BootTest, ProbeThatNeverAnswersEndsAfterItsTimeOutAndBootGoesOn) {
  LoopbackHttpServer server(kSilent);
  ASSERT_TRUE(server.running());
  Point(server, 0.3f);
  SceneManager::LoadScene(0);
  ASSERT_TRUE(world.StepUntil([] { return engine::WebRequest::ActiveCount() > 0; }, 600));
  world.Step(5);
  EXPECT_EQ(SceneManager::ActiveIndex(), 0);  // the first level waits for the probe
  ASSERT_TRUE(world.StepUntil([] { return SceneManager::ActiveIndex() > 0; }, 100));
  EXPECT_EQ(SceneManager::ActiveIndex(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("KillSwitch"), 0);
  EXPECT_TRUE(engine::Log::Contains("Boot: reachability probe failed"));
}

// However soon or late the endpoint answers (or never), the first level
// loads on the same frame, after the time-out's span; the probe keeps the
// outcome the request had by then, however fast the frames ran.
TEST_F(BootTest, FirstLevelLoadsOnTheSameFrameWhateverTheNetworksTiming) {
  struct Case {
    const char* what;
    LoopbackHttpServer::Reply reply;
    int killSwitch;
  };
  LoopbackHttpServer::Reply slowOk = kOk;
  slowOk.delay = std::chrono::milliseconds(400);
  const Case cases[] = {
      {"answers at once", kOk, 1},
      {"answers late, within the time-out", slowOk, 1},
      {"error status", kServerError, 0},
      {"never answers", kSilent, 0},
  };
  int expectedFrame = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.Restart();
    PlayerPrefs::DeleteAll();
    content::RegisterAll();
    LoopbackHttpServer server(c.reply);
    ASSERT_TRUE(server.running());
    Point(server, 1.f);
    const int frame = BootFrame();
    ASSERT_GT(frame, 60);  // one second of frame time at least
    if (expectedFrame < 0) expectedFrame = frame;
    EXPECT_EQ(frame, expectedFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("KillSwitch", -1), c.killSwitch);
    EXPECT_EQ(server.RequestCount(), 1);
  }
  // No endpoint at all: no wait either.
  world.Restart();
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  const int unprobed = BootFrame();
  ASSERT_GT(unprobed, 0);
  EXPECT_LT(unprobed, expectedFrame - 50);
}

// The first outcome ever is kept, whatever later probes find.
TEST_F(BootTest, KillSwitchKeepsItsFirstValue) {
  struct Case {
    LoopbackHttpServer::Reply first, later;
    int stored;
  };
  for (const Case& c : {Case{kOk, kServerError, 1}, Case{kServerError, kOk, 0}}) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::DeleteAll();
    {
      LoopbackHttpServer server(c.first);
      Point(server);
      ASSERT_TRUE(BootToLevelScene());
      EXPECT_EQ(PlayerPrefs::GetInt("KillSwitch", -1), c.stored);
    }
    world.Restart();
    content::RegisterAll();
    {
      LoopbackHttpServer server(c.later);
      Point(server);
      ASSERT_TRUE(BootToLevelScene());
      EXPECT_EQ(server.Requests().size(), 1u);  // sent at every start
      EXPECT_EQ(PlayerPrefs::GetInt("KillSwitch", -1), c.stored);
    }
    world.Restart();
    content::RegisterAll();
  }
}

TEST_F(BootTest, EmptyProbeEndpointMeansNoProbeAndFailure) {
  engine::Settings::Set("probe.url", "");
  ASSERT_TRUE(BootToLevelScene());
  EXPECT_EQ(engine::WebRequest::ActiveCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("KillSwitch", -1), 0);
}
