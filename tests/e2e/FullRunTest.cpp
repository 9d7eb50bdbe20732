#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

namespace {

struct PlayedRun {
  std::vector<app::LevelReport> reports;
  bool allEnded = false;
  int savedLevel = 0;
  long frames = 0;
  std::vector<platform::JournalEntry> journal;
};

// A fresh device: boots and lets the autoplay play `levels` levels headless.
// `configure` runs once the engine is up, before the boot.
PlayedRun Play(uint32_t seed, int levels, const std::function<void()>& configure = {}) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = seed, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  if (configure) configure();
  app::Autoplay autoplay(app::Autoplay::Options{.levels = levels});
  PlayedRun run;
  run.reports = autoplay.Run();
  run.allEnded = autoplay.AllEnded();
  run.savedLevel = Kvh::Save::SaveSystem::Level();
  run.frames = autoplay.frames();
  run.journal = platform::Journal::Lines();
  return run;
}

std::vector<std::string> Lines(const PlayedRun& run) {
  std::vector<std::string> out;
  for (const auto& r : run.reports) out.push_back(r.Line());
  return out;
}

TEST(FullRun, ThreeSeededLevelsFromBootEachEndAndAdvanceOnWins) {
  const PlayedRun run = Play(7, 3);
  ASSERT_EQ(run.reports.size(), 3u);
  EXPECT_TRUE(run.allEnded);
  int wins = 0;
  using app::PlayerEnd;
  for (const auto& r : run.reports) {
    EXPECT_TRUE(r.result == "win" || r.result == "loss") << r.Line();
    EXPECT_GT(r.seconds, 0.f) << r.Line();
    EXPECT_FALSE(r.snowRace) << r.Line();
    EXPECT_NE(r.Line().find("  " + r.EndText() + "  "), std::string::npos) << r.Line();
    // The line says how the level ended for the player; a place only for a
    // runner still in the race at the end, a stage only for an elimination.
    if (r.result == "win") {
      EXPECT_EQ(r.end, PlayerEnd::Finished) << r.Line();
    } else {
      EXPECT_TRUE(r.end == PlayerEnd::Beaten || r.end == PlayerEnd::Eliminated || r.end == PlayerEnd::Fell) << r.Line();
    }
    if (r.end == PlayerEnd::Finished || r.end == PlayerEnd::Beaten) {
      EXPECT_GE(r.place, 1) << r.Line();
    } else {
      EXPECT_EQ(r.place, -1) << r.Line();
    }
    if (r.end == PlayerEnd::Eliminated) {
      EXPECT_GE(r.stage, 1) << r.Line();
    } else {
      EXPECT_EQ(r.stage, -1) << r.Line();
    }
    // Each level is the saved level after the wins before it.
    EXPECT_EQ(r.level, 1 + wins) << r.Line();
    if (r.result == "win") ++wins;
  }
  EXPECT_EQ(run.savedLevel, wins);

  // The journal holds one start and then one end per level, in order.
  std::vector<std::string> flow;
  for (const auto& e : run.journal)
    if (e.service == "publisher" && (e.call == "level-started" || e.call == "level-completed" || e.call == "level-failed"))
      flow.push_back(e.call + " " + std::to_string(e.args.value("level", 0)));
  std::vector<std::string> expected;
  for (const auto& r : run.reports) {
    expected.push_back("level-started " + std::to_string(r.level));
    expected.push_back(std::string(r.result == "win" ? "level-completed " : "level-failed ") + std::to_string(r.level));
  }
  EXPECT_EQ(flow, expected);
}

// The same seed plays the same run, however the network answers and
// whatever the calendar says: once with a reachability probe answered at
// once, once with a probe answered late (a slow network or a loaded machine)
// and the calendar clock three days on.
TEST(FullRun, SameSeedPlaysTheSameRunWhateverTheNetworkAndTheClock) {
  engine::testing::LoopbackHttpServer quick;
  engine::testing::LoopbackHttpServer::Reply late;
  late.delay = std::chrono::milliseconds(600);
  engine::testing::LoopbackHttpServer slow(late);
  ASSERT_TRUE(quick.running() && slow.running());
  auto pointAt = [](const engine::testing::LoopbackHttpServer& server) {
    engine::Settings::Set("probe.url", server.Url());
    engine::Settings::Set("probe.timeoutSeconds", 1.f);
  };
  const PlayedRun a = Play(11, 2, [&] { pointAt(quick); });
  const PlayedRun b = Play(11, 2, [&] {
    pointAt(slow);
    engine::WallClock::Advance(std::chrono::hours(72));
  });
  engine::WallClock::UseSystem();
  ASSERT_EQ(a.reports.size(), 2u);
  EXPECT_EQ(quick.RequestCount(), 1);
  EXPECT_EQ(slow.RequestCount(), 1);
  EXPECT_EQ(Lines(a), Lines(b));
  EXPECT_EQ(a.frames, b.frames);
}

}  // namespace
