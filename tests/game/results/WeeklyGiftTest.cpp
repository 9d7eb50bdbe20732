#include <chrono>

#include "engine/core/Invariant.h"
#include "engine/core/WallClock.h"
#include "game/results/WeeklyGiftPanel.h"
#include "game/results/WeeklyGifter.h"
#include "game/ui/UnlockableObjectBase.h"
#include "tests/game/results/PanelFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::WallClock;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

struct WeeklyCase {
  const char* name;
  std::chrono::hours storedAgo;  // the stored date this long before now; 0: nothing stored
  bool shown;
};

class WeeklyGiftTest : public PanelTest, public ::testing::WithParamInterface<WeeklyCase> {};

// The level scene's start screen checks the gift date once: none stored
// starts the week, a date a day past opens the panel; either way the next
// date is a week on. The claim gives the next character once.
TEST_P(WeeklyGiftTest, OpensOnlyADayPastTheDate) {
  const WeeklyCase& c = GetParam();
  const auto now = WallClock::time_point{} + 500000h;
  WallClock::Set(now);
  // A fresh start of the game on these stored data.
  if (c.storedAgo.count() != 0)
    engine::PlayerPrefs::SetString(WeeklyGifter::kNextGiftDateKey, engine::Invariant::FormatDate(now - c.storedAgo));
  else
    engine::PlayerPrefs::DeleteKey(WeeklyGifter::kNextGiftDateKey);
  const auto next = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  ASSERT_NE(next, nullptr);
  world.Restart();
  content::RegisterAll();
  LoadLevelScene(1);
  auto* panel = engine::FindObjectOfType<WeeklyGiftPanel>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject()->activeSelf(), c.shown);
  const bool moved = c.storedAgo.count() == 0 || c.shown;
  EXPECT_EQ(engine::PlayerPrefs::GetString(WeeklyGifter::kNextGiftDateKey, ""),
            moved ? engine::Invariant::FormatDate(now + 24h * 7) : engine::Invariant::FormatDate(now - c.storedAgo));
  if (!c.shown) return;
  panel->ClaimReward();
  panel->ClaimReward();
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), next->index);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // The next scene of the run checks nothing again.
  LoadLevelScene(1);
  EXPECT_FALSE(engine::FindObjectOfType<WeeklyGiftPanel>(true)->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Dates, WeeklyGiftTest,
                         ::testing::Values(WeeklyCase{"FirstStart", 0h, false}, WeeklyCase{"HalfADayPast", 12h, false},
                                           WeeklyCase{"ADayPast", 25h, true}),
                         [](const ::testing::TestParamInfo<WeeklyCase>& info) { return std::string(info.param.name); });

}  // namespace
