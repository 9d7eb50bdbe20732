/*
 * Checks which screen follows a level end by running a table of game states through
 * NextScreenRule::Pick. The result and saved level go in as arguments; the other inputs are
 * written beforehand to the save system, the preferences and the game manager's statics, so all
 * setup has to come before the first Pick. Rows that differ in one or two inputs pin down which
 * condition wins when several hold. A separate test fixes the format of the snow preference key.
 */
#include <cctype>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/results/NextScreenRule.h"

namespace {

using Screen = NextScreenRule::Screen;

// Rows fill this by position, so a field added in the middle shifts the values of each row.
struct Case {
  const char* name;
  bool won;
  int l;               // "NextStageLVL" + saved level
  int snowRolling;     // "snowRolling_ab"
  bool snowSeen;       // "SnowLevel" + (l + 1) already set
  int keyCount;        // "KeyCount"
  // Empty means no target level; any value set here, such as 2 at l 6, is expected to block the
  // bonus.
  std::optional<int> target;
  int eventLevel;      // -1: not in the in-game event
  Screen expected;
};

// The order of precedence shows in pairs: l 9 with 9 keys expects Bonus, while l 7 with 3 keys
// expects Chest. In the event its level replaces l: l 4 with event level 3 gives the bonus, l 6
// with event level 4 does not.
const Case kCases[] = {
    {"lost level restarts whatever l is", false, 3, 3, false, 5, {}, -1, Screen::Restart},
    {"lost at a snow level restarts", false, 15, 3, false, 0, {}, -1, Screen::Restart},
    {"l 0 offers no bonus", true, 0, 0, false, 0, {}, -1, Screen::SkinProgress},
    {"l 0 offers the snow level in group 3", true, 0, 3, false, 0, {}, -1, Screen::SnowOffer},
    {"snow only in group 3", true, 5, 1, false, 0, {}, -1, Screen::SkinProgress},
    {"snow level first time", true, 15, 3, false, 0, {}, -1, Screen::SnowOffer},
    {"snow seen at a multiple of 15: no bonus either", true, 15, 3, true, 0, {}, -1, Screen::SkinProgress},
    {"snow seen at a multiple of 15 with keys", true, 15, 3, true, 3, {}, -1, Screen::Chest},
    {"snow seen at 30 outside group 3 gives the bonus", true, 30, 0, true, 0, {}, -1, Screen::Bonus},
    {"multiple of 3 gives the bonus", true, 6, 0, false, 0, {}, -1, Screen::Bonus},
    {"snow seen at 45 is not the bonus", true, 45, 3, true, 0, {}, -1, Screen::SkinProgress},
    {"snow seen at 10 is no multiple of 3", true, 10, 3, true, 0, {}, -1, Screen::SkinProgress},
    {"target level blocks the bonus", true, 6, 0, false, 0, 2, -1, Screen::SkinProgress},
    {"target level: chest with 3 keys", true, 6, 0, false, 3, 2, -1, Screen::Chest},
    {"2 keys are not enough for the chest", true, 7, 0, false, 2, {}, -1, Screen::SkinProgress},
    {"3 keys open the chest room", true, 7, 0, false, 3, {}, -1, Screen::Chest},
    {"bonus beats the chest", true, 9, 0, false, 9, {}, -1, Screen::Bonus},
    {"event level 3 gives the bonus", true, 4, 0, false, 0, {}, 3, Screen::Bonus},
    {"event level 0 gives none", true, 6, 0, false, 0, {}, 0, Screen::SkinProgress},
    {"event level 4 gives none whatever l", true, 6, 0, false, 0, {}, 4, Screen::SkinProgress},
};

class NextScreenRuleTest : public ::testing::TestWithParam<Case> {
 protected:
  engine::testing::World world;
};

TEST_P(NextScreenRuleTest, PicksTheScreen) {
  const Case& c = GetParam();
  Kvh::Save::SaveSystem::SetIsDebug(true);  // A/B values from the local preferences
  Kvh::Save::SaveSystem::SetSnowRolling(c.snowRolling);
  if (c.snowSeen) engine::PlayerPrefs::SetInt(NextScreenRule::SnowLevelKey(c.l), 1);
  engine::PlayerPrefs::SetInt("KeyCount", c.keyCount);
  // Assigned even when empty, so a target set by an earlier row cannot carry over.
  Kvh::Core::GameManager::TargetLevelIndex = c.target;
  // Level 0 is a real event level with its own row, so only negative values skip this.
  if (c.eventLevel >= 0) {
    Kvh::Core::GameManager::SetIsInGameEvent(true);
    Kvh::Core::GameManager::SetInGameEventLevel(c.eventLevel);
  }
  EXPECT_EQ(NextScreenRule::Pick(c.won, c.l), c.expected) << NextScreenRule::Name(NextScreenRule::Pick(c.won, c.l));
  // Picking writes nothing: asking again gives the same screen.
  EXPECT_EQ(NextScreenRule::Pick(c.won, c.l), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextScreenRuleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs unique names, so two row names must differ in more than
                           // punctuation.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(NextScreenRule, SnowKeyIsTheNextLevelNumber) {
  EXPECT_EQ(NextScreenRule::SnowLevelKey(15), "SnowLevel16");
  EXPECT_EQ(NextScreenRule::SnowLevelKey(0), "SnowLevel1");
}

}  // namespace
