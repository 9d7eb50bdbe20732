#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/results/achievements/AchievementUnlocker.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalAchievements.h"
#include "platform/Platform.h"

namespace {

// Ten levels from a first start: the player logs in to the service, the
// race tiers complete from the game's own events, each is submitted once and
// accepted, and every submitted key is stored as done.
TEST(AchievementsRun, TenLevelsCompleteAndSubmitAchievementsOnce) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  app::Autoplay autoplay(app::Autoplay::Options{.levels = 10});
  const auto reports = autoplay.Run();
  std::string lines;
  for (const auto& r : reports) lines += r.Line() + "\n";
  ASSERT_EQ(reports.size(), 10u) << lines;

  ASSERT_NE(platform::Journal::Find("achievements", "login-finished", {{"success", true}}), nullptr);
  std::vector<std::string> submitted;
  for (const auto* e : platform::Journal::FindAll("achievements", "submit")) {
    EXPECT_TRUE(e->args.value("accepted", false)) << e->args.dump();
    submitted.push_back(e->args.value("id", ""));
  }
  const std::set<std::string> unique(submitted.begin(), submitted.end());
  EXPECT_EQ(unique.size(), submitted.size()) << "a tier submitted twice";
  // Ten races finish somewhere and reach the theme of level 3 at least.
  EXPECT_TRUE(unique.count("fen_play_theme_1")) << "theme 1 reached";
  EXPECT_GE(unique.size(), 3u);

  const auto stored = Achievement::AchievementUnlocker::SplitKeys(engine::PlayerPrefs::GetString("OpenedAchievement"));
  EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), unique);
  for (const auto& id : unique) EXPECT_EQ(platform::local::Achievements().Completed().count(id), 1u) << id;
}

}  // namespace
