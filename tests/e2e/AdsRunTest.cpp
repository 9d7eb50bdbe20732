#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

namespace {

// The interstitial side of three levels played from boot: each start tap
// asks for "StartButton" once, before its level starts; the first levels'
// blocker holds it back; every ad shown opens, closes and hands its
// continuation back once.
TEST(AdsRun, JournalHoldsEachLevelsInterstitialRequestsAndOutcomesInOrder) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 7, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  app::Autoplay autoplay(app::Autoplay::Options{.levels = 3});
  const auto reports = autoplay.Run();
  ASSERT_EQ(reports.size(), 3u);

  std::vector<std::string> flow;
  for (const auto& e : platform::Journal::Lines()) {
    if (e.service == "publisher" && e.call == "level-started") {
      flow.push_back("level " + std::to_string(e.args.value("level", 0)));
    } else if (e.service == "monetization" && e.call == "interstitial-request") {
      flow.push_back(e.args.value("placement", "") + " " + e.args.value("outcome", ""));
    } else if (e.service == "monetization" && e.call == "interstitial-callback") {
      flow.push_back("continued");
    } else if (e.service == "ads" && (e.call == "interstitial-opened" || e.call == "interstitial-closed" ||
                                      e.call == "interstitial-show-failed")) {
      flow.push_back(e.call);
    }
  }
  std::string all;
  for (const auto& f : flow) all += f + "\n";
  SCOPED_TRACE(all);

  // Level by level: the start tap's request comes right before its level starts.
  std::vector<std::string> starts;
  for (size_t i = 0; i < flow.size(); ++i) {
    if (!flow[i].starts_with("StartButton ")) continue;
    starts.push_back(flow[i]);
    size_t next = i + 1;
    if (flow[i] == "StartButton shown") {
      ASSERT_LT(next + 2, flow.size());
      EXPECT_EQ(flow[next], "interstitial-opened");
      EXPECT_EQ(flow[next + 1], "interstitial-closed");
      EXPECT_EQ(flow[next + 2], "continued");
      next += 3;
    }
    ASSERT_LT(next, flow.size());
    ASSERT_LE(starts.size(), reports.size());
    EXPECT_EQ(flow[next], "level " + std::to_string(reports[starts.size() - 1].level));
  }
  ASSERT_EQ(starts.size(), 3u);
  // No interstitial during the first level, nor in the second before its race.
  EXPECT_EQ(starts[0], "StartButton blocked");
  if (reports[1].level == 2) EXPECT_EQ(starts[1], "StartButton blocked");

  // Every ad asked for ends once, and hands its continuation back once.
  int shown = 0, opened = 0, closed = 0, continued = 0;
  for (const auto& f : flow) {
    if (f.ends_with(" shown")) ++shown;
    if (f == "interstitial-opened") ++opened;
    if (f == "interstitial-closed") ++closed;
    if (f == "continued") ++continued;
  }
  EXPECT_EQ(shown, continued);
  EXPECT_EQ(opened, closed);
  EXPECT_LE(opened, shown);
}

}  // namespace
