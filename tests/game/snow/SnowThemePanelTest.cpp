/*
 * Covers which snow themes are open, which theme is offered after a win and on which screens the
 * offer appears. The panel tests put level, variant or paid themes in place before opening the
 * choice, then compare the whole list of open themes. The offer tests end a race and walk from the
 * result panel to the pre-bonus screen. The last tests call single calculations directly, without
 * booting the game.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "game/core/SaveSystem.h"
#include "game/results/EndSnowPanel.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/SnowTestAbPanelActivator.h"
#include "game/results/ThemeChanger.h"
#include "game/results/ThemeDisabler.h"
#include "game/results/WinLoseController.h"
#include "platform/Journal.h"
#include "tests/game/snow/SnowFixture.h"

namespace {

using Kvh::Save::SaveSystem;

// Asks the panel about every theme and returns the open ones in rising order, so comparing with a
// fixed list also proves that the remaining themes are closed.
std::vector<int> Unlocked(const SnowThemePannel& panel) {
  std::vector<int> out;
  for (int i = 0; i < panel.ThemeCount(); ++i)
    if (panel.IsUnlocked(i)) out.push_back(i);
  return out;
}

// A theme bought with a video is still open after the game restarts, and
// only that one.
TEST_F(SnowTest, ThemeUnlockedByVideoSurvivesARestart) {
  ASSERT_NO_FATAL_FAILURE(Boot(3));
  SnowThemePannel* panel = OpenStartThemes();
  ASSERT_NE(panel, nullptr);
  // Nothing may be open beforehand, or theme 3 could not be credited to the video.
  ASSERT_TRUE(Unlocked(*panel).empty());
  panel->UnlockRv(3);
  WatchVideo();
  EXPECT_EQ(Unlocked(*panel), std::vector<int>{3});
  EXPECT_FALSE(panel->lockObjects[3]->activeSelf());
  // Open already: no second video.
  const int videos = platform::Journal::Count("ads", "show-rewarded");
  panel->UnlockRv(3);
  world.Step(2);
  EXPECT_EQ(platform::Journal::Count("ads", "show-rewarded"), videos);

  world.Step();
  world.Restart();
  ASSERT_NO_FATAL_FAILURE(Boot(3));
  // The panel is fetched again after the restart, and its open themes now have to come from what
  // was saved.
  panel = OpenStartThemes();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Unlocked(*panel), std::vector<int>{3});
  EXPECT_FALSE(panel->lockObjects[3]->activeSelf());
  EXPECT_TRUE(panel->lockObjects[2]->activeSelf());
}

// One theme opens per five saved levels; when the choices cost a video all
// are open and show the video badge.
struct UnlockCase {
  const char* name;
  int level;
  int retest;
  int paidTheme;  // -1: none
  std::vector<int> unlocked;
};

class ThemeUnlockTest : public SnowTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ThemeUnlockTest, UnlocksByLevelVideoOrVariant) {
  const UnlockCase& c = GetParam();
  // Writing the key stands in for a watched video. It happens before the boot so that the panel
  // finds it when it opens.
  if (c.paidTheme >= 0) engine::PlayerPrefs::SetInt(SnowThemePannel::UnlockKey(c.paidTheme), 1);
  ASSERT_NO_FATAL_FAILURE(Boot(3, c.retest, c.level));
  SnowThemePannel* panel = OpenStartThemes();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Unlocked(*panel), c.unlocked);
  for (int i = 0; i < panel->ThemeCount(); ++i) {
    // The lock picture has to be the exact reverse of the unlock rule, so what the player sees and
    // what a tap allows cannot drift apart.
    EXPECT_EQ(panel->lockObjects[static_cast<size_t>(i)]->activeSelf(), !panel->IsUnlocked(i)) << "theme " << i;
    // The video badge depends on the variant alone: it is on every card or on none, whatever the
    // level.
    EXPECT_EQ(panel->RvStatusShower[static_cast<size_t>(i)]->activeSelf(), c.retest == 4) << "theme " << i;
  }
  // Every card shows its theme's picture.
  EXPECT_EQ(panel->spriteRenderers[4]->sprite, Loader()->SpriteOf(4));
  // Two null pictures would also be equal, so the comparison above proves nothing without this
  // check.
  EXPECT_NE(panel->spriteRenderers[4]->sprite, nullptr);
}

const std::vector<int> kAll{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Level 12 holds two full steps of five, which opens themes 0 and 1; paying for theme 7 adds just
// that one and leaves 2 to 6 closed. Level 80 would give sixteen steps, more than there are
// themes, and the list has to stop at the eleventh.
INSTANTIATE_TEST_SUITE_P(Cases, ThemeUnlockTest,
                         ::testing::Values(UnlockCase{"LevelZero", 0, 0, -1, {}},
                                           UnlockCase{"LevelTwelve", 12, 0, -1, {0, 1}},
                                           UnlockCase{"LevelTwelvePaidSeven", 12, 0, 7, {0, 1, 7}},
                                           UnlockCase{"BeyondTheLastTheme", 80, 0, -1, kAll},
                                           UnlockCase{"VideoChoices", 0, 4, -1, kAll}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the snow offers show after a won level: the theme choice on the
// pre-bonus screen and the next theme on the win panel, every fifth level
// of the choice variant only.
struct OfferCase {
  const char* name;
  int rolling;
  int levelBefore;  // a win advances it
  bool won;
  bool offered;
};

class SnowOfferTest : public SnowTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SnowOfferTest, OffersEveryFifthLevelOfTheChoiceVariant) {
  const OfferCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Boot(c.rolling, 0, c.levelBefore));
  level_scene::StartRace();
  Kvh::Controllers::UI::WinLoseController::GameEndHandle(c.won, {{1, "me"}, {2, "b"}, {3, "c"}}, c.won ? 1 : 4);
  ASSERT_TRUE(world.StepUntil([] { return EndingObjectHandler::Waiting() != nullptr; }, 600));
  world.Step(3);
  // Inactive objects are included because the panel has to exist in every case; whether it is
  // offered shows only in its active state.
  auto* next = engine::FindObjectOfType<EndSnowPanel>(true);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject()->activeInHierarchy(), c.offered);
  if (c.offered) {
    // The level is read after the win has advanced it. For FifthLevel that is 5, not 4, and
    // ThemeAt(5, 11) gives theme 0.
    EXPECT_EQ(next->index, EndSnowPanel::ThemeAt(SaveSystem::Level(), 11));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SnowTheme", -1), next->index);
  }
  // On past the result panel to the next screen.
  auto* panel = EndingObjectHandler::Waiting();
  ASSERT_NE(panel, nullptr);
  // The button appears some time after the panel, so the test waits until a player could press it.
  ASSERT_TRUE(world.StepUntil([&] { return panel->noThanksButton->gameObject()->activeInHierarchy(); }, 600));
  panel->noThanksButton->Click();
  engine::Ref<engine::GameObject> preBonus = ::UIManager::instance->preBonusCanvas;
  // The wait ends when the pre-bonus screen shows, when it is gone or when another scene loads.
  // Its result is not asserted, because cases without an offer may take either way.
  world.StepUntil([&] { return !preBonus || preBonus->activeInHierarchy() || sceneLoads > 0; }, 600);
  world.Step(2);
  auto* choice = preBonus ? preBonus->GetComponentInChildren<SnowTestAbPanelActivator>(true) : nullptr;
  // A missing screen or a missing activator counts as no offer, so the cases without one pass
  // whether the screen is skipped or merely lacks the choice.
  EXPECT_EQ(choice && preBonus->activeInHierarchy() && choice->themePanel->activeInHierarchy(), c.offered);
}

// A win moves level 4 to 5 and 9 to 10, both multiples of five, while 6 becomes 7 and offers
// nothing. LostOnAFifthLevel already stands at 5, which shows that the level is not enough without
// a win.
INSTANTIATE_TEST_SUITE_P(Cases, SnowOfferTest,
                         ::testing::Values(OfferCase{"FifthLevel", 3, 4, true, true},
                                           OfferCase{"TenthLevel", 3, 9, true, true},
                                           OfferCase{"SeventhLevel", 3, 6, true, false},
                                           OfferCase{"LostOnAFifthLevel", 3, 5, false, false},
                                           OfferCase{"RollingVariant", 1, 4, true, false},
                                           OfferCase{"NoExperimentBonusDue", 0, 14, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The next-theme offer steps one theme per five levels and wraps, never
// below the first theme.
TEST(EndSnowPanelTheme, ThemeOfTheSavedLevel) {
  struct Row {
    int level, themes, theme;
  };
  // Full steps of five, less one, wrapped by the number of themes: level 10 gives 2 - 1 = 1, and
  // level 60 gives 11, which wraps to 0. Levels 0 and 4 give -1 and have to wrap to 10, although
  // the C++ remainder would stay negative. With no themes the answer is -1, as there is nothing to
  // divide by.
  for (const Row& r : {Row{5, 11, 0}, Row{9, 11, 0}, Row{10, 11, 1}, Row{55, 11, 10}, Row{60, 11, 0}, Row{0, 11, 10},
                       Row{4, 11, 10}, Row{20, 1, 0}, Row{20, 0, -1}})
    EXPECT_EQ(EndSnowPanel::ThemeAt(r.level, r.themes), r.theme) << "level " << r.level << ", " << r.themes << " themes";
}

// A castle-meta object follows the world of the selected block skin.
TEST(ThemeSwitch, WorldOfABlockSkin) {
  engine::testing::World world;
  auto* d = engine::GameObject::Create("Theme")->AddComponent<ThemeDisabler>();
  struct Row {
    int skin, world;
  };
  // Several skins share one world. Skin 4 and the negative index belong to none and have to give
  // -1, not a default world.
  for (const Row& r : {Row{0, 1}, Row{15, 1}, Row{23, 2}, Row{26, 2}, Row{2, 3}, Row{13, 4}, Row{4, -1}, Row{-1, -1}})
    EXPECT_EQ(d->ThemeOf(r.skin), r.world) << "skin " << r.skin;
}

// The developer's theme override takes whole numbers only.
TEST(ThemeSwitch, DeveloperOverrideTakesWholeNumbersOnly) {
  engine::testing::World world;
  auto* g = engine::GameObject::Create("ThemeChanger");
  auto* changer = g->AddComponent<ThemeChanger>();
  changer->field = g->AddComponent<engine::InputField>();
  struct Row {
    const char* text;
    int stored;
  };
  // A known starting value makes a refused text visible: 2 has to stay, not turn into 0.
  engine::PlayerPrefs::SetInt("DevCastleTheme", 2);
  // The rows build on each other, so their order matters: " 5" is refused and leaves the 4 stored
  // by the row before. A parser that skips leading spaces or stops at the first letter would
  // wrongly take " 5" and "3x". A negative whole number is accepted.
  for (const Row& r : {Row{"abc", 2}, Row{"", 2}, Row{"3x", 2}, Row{"4", 4}, Row{" 5", 4}, Row{"-1", -1}}) {
    changer->field->SetText(r.text);
    changer->ChangeTheme();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DevCastleTheme", 0), r.stored) << "'" << r.text << "'";
  }
}

}  // namespace
