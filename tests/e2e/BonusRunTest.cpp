#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"

namespace {

struct BonusRunCase {
  const char* name;
  const char* preBonus;  // the pre-bonus screen's pick
  const char* tag;       // how the autoplay names the bonus level it played
};

class BonusRun : public ::testing::TestWithParam<BonusRunCase> {};

// From boot, a player saved two levels in who takes the pre-bonus offer:
// the bonus level (with its duel) or the escape is played to its end, its
// panel pays, and the run goes on to the next level.
TEST_P(BonusRun, BonusLevelPlaysToItsEndAndTheRunGoesOn) {
  const BonusRunCase& c = GetParam();
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  engine::Settings::Set("autoplay.preBonus", c.preBonus);
  Kvh::Save::SaveSystem::SetLevel(2);
  app::Autoplay autoplay(app::Autoplay::Options{.levels = 6});
  const auto reports = autoplay.Run();
  std::string all;
  for (const auto& r : reports) all += r.Line() + "\n";
  SCOPED_TRACE(all);
  EXPECT_TRUE(autoplay.AllEnded());
  int bonus = -1;
  for (size_t i = 0; i < reports.size(); ++i)
    if (reports[i].arena.find(c.tag) != std::string::npos) {
      bonus = static_cast<int>(i);
      break;
    }
  ASSERT_GE(bonus, 0) << "no bonus level was played";
  EXPECT_EQ(reports[static_cast<size_t>(bonus)].result, "win");
  EXPECT_EQ(reports[static_cast<size_t>(bonus)].choice, "no thanks");
  EXPECT_LT(static_cast<size_t>(bonus) + 1, reports.size()) << "the run goes on after the bonus level";
}

INSTANTIATE_TEST_SUITE_P(Picks, BonusRun,
                         ::testing::Values(BonusRunCase{"Bonus", "bonus", "(bonus)"},
                                           BonusRunCase{"Escape", "duel", "(escape)"}),
                         [](const ::testing::TestParamInfo<BonusRunCase>& info) { return std::string(info.param.name); });

}  // namespace
