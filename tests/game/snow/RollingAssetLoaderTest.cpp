/*
 * Checks through the asset system's reference counts which rolling-theme assets the loader holds
 * after the start, after a change of theme and after a theme number out of range. Boot brings the
 * game to its first level in a chosen variant, UpdateAssets asks for a theme, and stepping the
 * world lets the loads finish before counts and asset names are compared. The counts show leaks
 * that the loader's own pointers would not.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/game/snow/SnowFixture.h"

namespace {

int Held(int theme, const char* part) {
  return engine::Addressables::RefCount("Rolling/" + std::to_string(theme) + "/" + part);
}

// Adds up references, not distinct assets. A loaded theme gives exactly 5, one for each part; a
// part loaded twice and released once would give 6, so comparing with 5 finds leaks as well as
// gaps.
int HeldThemeAssets(int theme) {
  int n = 0;
  for (const char* part : {"StageA", "StageB", "StageC", "Snowball", "Bridge"}) n += Held(theme, part);
  return n;
}

// Variant 1 loads the theme of the rolling progress at start; 3 only the
// pictures; 0 and 2 have no loader at all.
struct StartCase {
  const char* name;
  int rolling;
  int progress;
  bool loader;
  int themeLoaded;  // -1: no theme assets
};

class LoaderStartTest : public SnowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LoaderStartTest, LoadsByVariant) {
  const StartCase& c = GetParam();
  // Stored before the boot because the loader picks its theme from this value when it starts.
  engine::PlayerPrefs::SetInt("RollingProgress", c.progress);
  ASSERT_NO_FATAL_FAILURE(Boot(c.rolling));
  ASSERT_EQ(Loader() != nullptr, c.loader);
  if (!c.loader) return;
  EXPECT_EQ(Loader()->LoadedSprites.size(), 11u);
  for (const auto& sprite : Loader()->LoadedSprites) EXPECT_NE(sprite, nullptr);
  // All themes are visited, so a stray load of another theme fails too. With themeLoaded at -1 no
  // index matches and each count has to be 0.
  for (int theme = 0; theme < RollingAssetLoader::kThemeCount; ++theme)
    EXPECT_EQ(HeldThemeAssets(theme), theme == c.themeLoaded ? 5 : 0) << "theme " << theme;
  if (c.themeLoaded < 0) {
    EXPECT_EQ(Loader()->LoadedStagesMaterialsA, nullptr);
    return;
  }
  EXPECT_EQ(Loader()->activeIndex, c.themeLoaded);
  ASSERT_NE(Loader()->LoadedStagesMaterialsA, nullptr);
  EXPECT_EQ(Loader()->LoadedStagesMaterialsA->name(), "Rolling/" + std::to_string(c.themeLoaded) + "/StageA");
  EXPECT_NE(Loader()->LoadedTextures, nullptr);
}

// Progress 23 lies beyond the eleven themes yet has to load theme 1, so progress is not used
// directly as an index. ChoiceVariant keeps the same 23 to show that variant 3 ignores it.
INSTANTIATE_TEST_SUITE_P(Variants, LoaderStartTest,
                         ::testing::Values(StartCase{"RollingProgress23", 1, 23, true, 1},
                                           StartCase{"RollingFresh", 1, 0, true, 0},
                                           StartCase{"ChoiceVariant", 3, 23, true, -1},
                                           StartCase{"Off", 0, 0, false, -1}, StartCase{"Two", 2, 0, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of theme lets go of the previous theme's five assets, also when
// it comes before the previous loads finished; only the last theme asked
// for ends up loaded.
TEST_F(LoaderStartTest, ThemeChangeReleasesThePreviousTheme) {
  // Variant 3 starts without theme assets, so the theme references counted below come from the
  // UpdateAssets calls.
  ASSERT_NO_FATAL_FAILURE(Boot(3));
  RollingAssetLoader* loader = Loader();
  ASSERT_NE(loader, nullptr);
  loader->UpdateAssets(2);
  world.Step(3);
  EXPECT_EQ(HeldThemeAssets(2), 5);
  loader->UpdateAssets(5);
  world.Step(3);
  EXPECT_EQ(HeldThemeAssets(2), 0);
  EXPECT_EQ(HeldThemeAssets(5), 5);
  EXPECT_EQ(loader->LoadedSnowballMaterials->name(), "Rolling/5/Snowball");

  // Holding completions keeps the loads of theme 7 open while theme 8 is asked for. Both then
  // finish together, and the late results of theme 7 have to be released instead of replacing
  // those of theme 8.
  engine::Addressables::HoldCompletions(true);
  loader->UpdateAssets(7);
  loader->UpdateAssets(8);
  engine::Addressables::CompleteAll();
  engine::Addressables::HoldCompletions(false);
  world.Step(2);
  EXPECT_EQ(HeldThemeAssets(5) + HeldThemeAssets(7), 0);
  EXPECT_EQ(HeldThemeAssets(8), 5);
  EXPECT_EQ(loader->LoadedStagesMaterialsC->name(), "Rolling/8/StageC");

  // Switched off, it holds nothing.
  loader->SetEnabled(false);
  EXPECT_EQ(HeldThemeAssets(8), 0);
}

// Theme numbers outside the eleven themes are refused: the current theme
// and its assets stay.
class ThemeIndexTest : public SnowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThemeIndexTest, OutOfRangeThemeKeepsTheCurrentOne) {
  ASSERT_NO_FATAL_FAILURE(Boot(3));
  RollingAssetLoader* loader = Loader();
  ASSERT_NE(loader, nullptr);
  // A valid theme is loaded first, so there is something a refused number could wrongly release or
  // replace.
  loader->UpdateAssets(4);
  world.Step(3);
  loader->UpdateAssets(GetParam());
  world.Step(3);
  EXPECT_EQ(loader->activeIndex, 4);
  EXPECT_EQ(HeldThemeAssets(4), 5);
  ASSERT_NE(loader->LoadedStagesMaterialsB, nullptr);
  EXPECT_EQ(loader->LoadedStagesMaterialsB->name(), "Rolling/4/StageB");
  EXPECT_EQ(loader->SpriteOf(GetParam()), nullptr);

  // The theme choice neither plays nor sells a theme that is not there.
  SnowThemePannel* panel = OpenStartThemes();
  ASSERT_NE(panel, nullptr);
  // The count so far serves as the baseline, since the journal is not cleared in this test.
  const int videos = platform::Journal::Count("ads", "show-rewarded");
  panel->UnlockRv(GetParam());
  panel->SetSnowTheme(GetParam());
  world.Step(3);
  EXPECT_EQ(platform::Journal::Count("ads", "show-rewarded"), videos);
  // The race flag, the stored theme and the scene load are checked separately, because a bad
  // number could get through to one of them without the others.
  EXPECT_EQ(Kvh::Save::SaveSystem::SnowRace(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SnowTheme"));
  EXPECT_EQ(sceneLoads, 0);
}

// -1 and 11 are the nearest values outside the valid range of 0 to 10; the int limits catch checks
// that do arithmetic on the index and overflow.
INSTANTIATE_TEST_SUITE_P(Indices, ThemeIndexTest, ::testing::Values(-1, 11, 12, INT_MIN, INT_MAX),
                         [](const auto& info) {
                           const int v = info.param;
                           // Test names may not contain a minus sign, so it is spelled out: -1
                           // becomes Minus1 and 11 becomes Plus11. INT_MIN has no positive
                           // counterpart in int, so it is not negated and gives Minus0Min.
                           return v < 0 ? "Minus" + std::to_string(v == INT_MIN ? 0 : -v) + (v == INT_MIN ? "Min" : "")
                                        : "Plus" + std::to_string(v);
                         });

}  // namespace
