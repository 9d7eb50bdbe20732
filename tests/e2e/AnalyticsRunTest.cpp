#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

namespace {

bool IsRemoteRead(const platform::JournalEntry& e) {
  return (e.service == "publisher" && e.call.starts_with("remote-") && e.call != "remote-config-service-initialized") ||
         e.service == "remote-config";
}

// The analytics side of three levels played from boot: each level's step
// count, its start, its result with the level time and placed blocks, in that
// order and for the level being played; and the remote values are not asked
// again every frame.
TEST(AnalyticsRun, EachLevelsProgressionAndDesignEventsComeInOrder) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 11, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  app::Autoplay autoplay(app::Autoplay::Options{.levels = 3});
  const auto reports = autoplay.Run();
  ASSERT_EQ(reports.size(), 3u);

  // The journal split at each level scene.
  struct Level {
    std::vector<std::string> flow;
    int remoteReads = 0;
  };
  std::vector<Level> levels;
  for (const auto& e : platform::Journal::Lines()) {
    // A level's scene reports its arena's steps as it comes up.
    if (e.service == "game-analytics" && e.call == "design" &&
        e.args.value("eventId", "").starts_with("StepCountOnLevel:"))
      levels.push_back({});
    if (levels.empty()) continue;
    Level& l = levels.back();
    if (IsRemoteRead(e)) ++l.remoteReads;
    if (e.service == "game-analytics" && e.call == "progression")
      l.flow.push_back(e.args.value("status", "") + " " + e.args.value("progression01", ""));
    else if (e.service == "game-analytics" && e.call == "design")
      l.flow.push_back(e.args.value("eventId", ""));
    else if (e.service == "publisher" && (e.call == "level-completed" || e.call == "level-failed"))
      l.flow.push_back(e.call);
    else if (e.service == "publisher" && e.call == "design-event")
      l.flow.push_back(e.args.value("custom1", "") + " " + e.args.value("custom2", ""));
  }
  ASSERT_EQ(levels.size(), 3u);

  for (size_t i = 0; i < levels.size(); ++i) {
    const auto& l = levels[i];
    const auto& r = reports[i];
    std::string all;
    for (const auto& f : l.flow) all += f + "\n";
    SCOPED_TRACE("level " + std::to_string(r.level) + ", " + std::to_string(l.remoteReads) + " remote reads\n" + all);
    const bool won = r.result == "win";
    const std::string L = std::to_string(r.level - 1);  // the saved level
    const std::vector<std::string> expected = {
        "StepCountOnLevel:Level" + L,
        "Start " + std::to_string(r.level),
        won ? "level-completed" : "level-failed",
        "TimeSpentOnLevel:Level" + L + ":Successful" + (won ? "True" : "False"),
        "PlayerPlacedBlockCount:Level" + L,
        (won ? "Complete " : "Fail ") + std::to_string(r.level),
    };
    // In this order, with others between.
    size_t at = 0;
    for (const auto& f : l.flow)
      if (at < expected.size() && f == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "missing or out of order: " << (at < expected.size() ? expected[at] : "");
    if (won) {
      EXPECT_NE(std::find(l.flow.begin(), l.flow.end(), "ShowScreen EndLevelWinnings"), l.flow.end());
    } else {
      EXPECT_NE(std::find(l.flow.begin(), l.flow.end(), "PlayerLostOn:Level" + L + ":Stage"), l.flow.end());
    }
    // A few dozen reads at the scene's, race's and screens' decisions; one
    // per frame would be thousands.
    EXPECT_LE(l.remoteReads, 40) << "remote values read per frame";
  }
}

}  // namespace
