#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "platform/Journal.h"

namespace {

struct PlayedRun {
  std::vector<app::LevelReport> reports;
  bool allEnded = false;
  int savedLevel = 0;
  std::vector<platform::JournalEntry> journal;
};

// A fresh device: boots and lets the autoplay play `levels` levels headless.
PlayedRun Play(uint32_t seed, int levels) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = seed, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  app::Autoplay autoplay(app::Autoplay::Options{.levels = levels});
  PlayedRun run;
  run.reports = autoplay.Run();
  run.allEnded = autoplay.AllEnded();
  run.savedLevel = Kvh::Save::SaveSystem::Level();
  run.journal = platform::Journal::Lines();
  return run;
}

TEST(FullRun, ThreeSeededLevelsFromBootEachEndAndAdvanceOnWins) {
  const PlayedRun run = Play(7, 3);
  ASSERT_EQ(run.reports.size(), 3u);
  EXPECT_TRUE(run.allEnded);
  int wins = 0;
  for (const auto& r : run.reports) {
    EXPECT_TRUE(r.result == "win" || r.result == "loss") << r.Line();
    EXPECT_GT(r.seconds, 0.f) << r.Line();
    if (r.result == "win") {
      EXPECT_GE(r.place, 1) << r.Line();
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

TEST(FullRun, SameSeedPlaysTheSameLevel) {
  const PlayedRun a = Play(11, 1);
  const PlayedRun b = Play(11, 1);
  ASSERT_EQ(a.reports.size(), 1u);
  ASSERT_EQ(b.reports.size(), 1u);
  EXPECT_EQ(a.reports[0].Line(), b.reports[0].Line());
}

}  // namespace
