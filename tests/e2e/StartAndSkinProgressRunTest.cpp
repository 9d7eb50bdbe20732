#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/ui/UISkinProgress.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

namespace {

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

struct PlayedRun {
  std::vector<app::LevelReport> reports;
  std::vector<std::string> requests;  // interstitial placements, in order
  int wins = 0;
};

// Three levels from boot for a returning player one step short of a
// character, with the skin progress screen answered by `choice`.
PlayedRun Play(const std::string& choice, int startFromSaga) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  engine::Settings::Set("autoplay.skinProgress", choice);
  engine::Settings::Set("autoplay.startFrom", startFromSaga ? "saga" : "button");
  // The map shows in the new-interface groups.
  if (startFromSaga) engine::Settings::Set("platform.publisher.remote.NewUi_AB", 1);
  engine::PlayerPrefs::SetInt(UISkinProgress::kProgressKey, 80);
  engine::PlayerPrefs::SetInt(UISkinProgress::kIndexKey, 1);
  app::Autoplay autoplay(app::Autoplay::Options{.levels = 3});
  PlayedRun run;
  run.reports = autoplay.Run();
  for (const auto& r : run.reports) run.wins += r.result == "win";
  for (const auto& e : platform::Journal::Lines())
    if (e.service == "monetization" && e.call == "interstitial-request") run.requests.push_back(e.args.value("placement", ""));
  if (choice == "claim" && run.wins > 0) {
    EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 1), UnlockStatus::Selected);
  } else if (run.wins > 0) {
    EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 1), UnlockStatus::Locked);
    // Declined: the next visits fill toward the next character.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UISkinProgress::kIndexKey, -1), 2);
  }
  return run;
}

int Count(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (const auto& x : v) n += x == s;
  return n;
}

// The start screen is passed by its start tap once per level, and a won
// level leads through the skin progress screen: the first win fills the
// character and the player declines it ("SkinProgress" asked for once) or
// claims it.
TEST(StartAndSkinProgressRun, EachLevelStartsByItsTapAndAWinPassesTheSkinProgressScreen) {
  struct Case {
    const char* choice;
    bool saga;
  };
  for (const Case c : {Case{"decline", false}, Case{"claim", true}}) {
    SCOPED_TRACE(c.choice);
    const PlayedRun run = Play(c.choice, c.saga);
    ASSERT_EQ(run.reports.size(), 3u);
    EXPECT_EQ(Count(run.requests, "StartButton"), 3);
    std::string all;
    for (const auto& r : run.reports) all += r.Line() + "\n";
    SCOPED_TRACE(all);
    ASSERT_GT(run.wins, 0) << "no level was won: the skin progress screen was never reached";
    // Only the last level's end is left unanswered by the run.
    const bool declinedOnTheScreen = std::string(c.choice) == "decline";
    EXPECT_EQ(Count(run.requests, "SkinProgress"), declinedOnTheScreen ? 1 : 0);
  }
}

}  // namespace
