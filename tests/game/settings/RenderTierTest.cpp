/*
 * Checks the render tier chooser of the settings screen and, at the end, which of two castle map
 * UI sets an interface group turns on. The tier tests boot the game through SettingsFixture, open
 * the settings canvas and drive the AdaptiveSettings found in it, by direct calls or by queued
 * touches, then compare its index with the saved choice and, for SetQuality, with the engine's
 * render settings. The switch test needs no booted game: it builds a small object tree in a world
 * of its own for each group.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/ui/AdaptiveSettings.h"
#include "game/ui/UISwitcherAB_CastleMap.h"
#include "tests/game/settings/SettingsFixture.h"

using Kvh::Save::SaveSystem;
using UI::Settings::AdaptiveSettings;

namespace {

struct RenderTierTest : SettingsFixture {
  AdaptiveSettings* Chooser() {
    Open();
    return Ui().settingsCanvas->GetComponentInChildren<AdaptiveSettings>(true);
  }
  // A one-finger drag over the chooser: dx pixels in `seconds` of real time.
  void Swipe(AdaptiveSettings& tier, float dx, float seconds) {
    // Off every other control of the screen.
  const glm::vec2 from{-3000.f, -3000.f};
    // The chooser is told of the finger in two ways: the touch goes through the input queue, while
    // OnPointerEnter is called by hand because a point this far out lies over no control.
    engine::Input::Enqueue(engine::InputEvent::TouchDown(0, from));
    world.Step();
    engine::PointerEventData data;
    tier.OnPointerEnter(data);
    // Rounds to the nearest frame count and keeps at least one, so the loop runs and its divisor
    // is not zero. If dt were 0.02, 0.2 seconds would give 10 frames and a 400 pixel swipe would
    // move 40 pixels in each.
    const int frames = std::max(1, static_cast<int>(seconds / world.dt() + 0.5f));
    for (int f = 1; f <= frames; ++f) {
      engine::Input::Enqueue(engine::InputEvent::TouchMove(0, from + glm::vec2(dx * f / frames, 0.f)));
      world.Step();
    }
    // The finger lifts where the last move left it, so the release adds no travel of its own.
    engine::Input::Enqueue(engine::InputEvent::TouchUp(0, from + glm::vec2(dx, 0.f)));
    world.Step(3);
  }
};

}  // namespace

// The tier shown, saved and applied for each asked tier; one outside the
// list is the nearest one.
TEST_F(RenderTierTest, SetQualityAppliesSavesAndShowsTheNearestExistingTier) {
  const struct {
    int asked, tier, fps;
  } cases[] = {{0, 0, 30}, {1, 1, 30}, {2, 2, 60}, {-1, 0, 30}, {INT_MIN, 0, 30}, {3, 2, 60}, {99, 2, 60}};
  Boot();
  AdaptiveSettings* tier = Chooser();
  ASSERT_NE(tier, nullptr);
  auto* game = Kvh::Core::GameManager::Instance.get();
  ASSERT_NE(game, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    // The cases share one chooser and start from the tier the case before left: -1 is asked while
    // tier 2 is shown and has to bring it down to 0.
    tier->SetQuality(c.asked);
    EXPECT_EQ(tier->currentIndex, c.tier);
    EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), c.tier);
    EXPECT_EQ(tier->animator->GetInteger("Index"), c.tier);
    EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
    // The render settings the window reads follow the tier.
    EXPECT_EQ(engine::GraphicsSettings::renderPipelineAsset(), game->adaptiveUrpAssets.at(c.tier));
  }
}

TEST_F(RenderTierTest, OpeningTheScreenShowsTheSavedTierAndLeavesAnUnsetOneAlone) {
  const struct {
    int saved;  // INT_MIN: none stored
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {INT_MIN, AdaptiveSettings::kNoTier}, {7, AdaptiveSettings::kNoTier}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    world.Restart();
    Prepare();
    Boot();
    if (c.saved == INT_MIN) {
      engine::PlayerPrefs::DeleteKey("UrpChoice");
    } else {
      // The value is written after Boot and before the screen opens, so it is the opening that has
      // to pick it up.
      engine::PlayerPrefs::SetInt("UrpChoice", c.saved);
    }
    AdaptiveSettings* tier = Chooser();
    EXPECT_EQ(tier->currentIndex, c.shown);
    if (c.shown == AdaptiveSettings::kNoTier) {
      // A stored 7 must read as -1 too: a saved value outside the tiers counts as no choice, while
      // SetQuality takes the nearest tier for such a number.
      EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), -1) << "nothing chosen for the player";
    }
    Ui().SettingsCanvasToggle(false);
    world.StepSeconds(1.f);
  }
}

TEST_F(RenderTierTest, OnlyAFastHorizontalSwipeStepsTheTierWithinTheList) {
  // The fast swipes run at 400 / 0.2 = 2000 pixels a second and the slow drag at 40, so the table
  // fixes both sides of the speed limit but not the limit itself.
  const struct {
    const char* name;
    int from;
    float dx, seconds, timeScale;
    int to;
  } cases[] = {
      {"fast right", 0, 400.f, 0.2f, 1.f, 1},
      {"fast left", 2, -400.f, 0.2f, 1.f, 1},
      {"fast right at the top", 2, 400.f, 0.2f, 1.f, 2},
      {"fast left at the bottom", 0, -400.f, 0.2f, 1.f, 0},
      {"slow drag", 1, 40.f, 1.f, 1.f, 1},
      {"a tap", 1, 0.f, 0.1f, 1.f, 1},
      {"fast right with the game paused", 0, 400.f, 0.2f, 0.f, 1},
  };
  Boot();
  AdaptiveSettings* tier = Chooser();
  ASSERT_NE(tier, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tier->SetQuality(c.from);
    // With a scale of 0 game time stands still, yet the swipe must still step the tier. The scale
    // goes back to 1 before the checks, so no later case starts paused.
    engine::Time::SetTimeScale(c.timeScale);
    Swipe(*tier, c.dx, c.seconds);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(tier->currentIndex, c.to);
    EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), c.to);
    EXPECT_FALSE(tier->isActive);
  }
}

// Each interface group against the two UI sets of the castle map.
TEST(CastleMapUiSwitch, EachGroupShowsItsSetAndUnknownGroupsShowNeither) {
  const struct {
    int group;
    bool defaultShown, ab1Shown;
  } cases[] = {{0, true, false}, {1, false, true}, {2, false, true}, {3, false, true},
               {4, false, true}, {5, true, false}, {6, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    engine::testing::World world;
    SaveSystem::SetIsDebug(true);  // the group from the local value
    // The group is stored before the switcher exists, as nothing asks the switcher to choose again
    // later.
    SaveSystem::SetNewUiAB(c.group);
    engine::GameObject* oldUi = nullptr;
    engine::GameObject* newUi = nullptr;
    // The world is not stepped after this scope, so the choice has to be made by the time it
    // returns, with both lists already filled.
    engine::BuildScope([&] {
      auto* g = engine::GameObject::Create("CastleMapUi");
      auto* sw = g->AddComponent<UISwitcherAB_CastleMap>();
      oldUi = engine::GameObject::Create("Default", g->transform());
      newUi = engine::GameObject::Create("New", g->transform());
      sw->defaultUi.emplace_back(oldUi);
      sw->ab1.emplace_back(newUi);
    });
    EXPECT_EQ(oldUi->activeSelf(), c.defaultShown);
    EXPECT_EQ(newUi->activeSelf(), c.ab1Shown);
  }
}
