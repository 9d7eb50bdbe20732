/*
 * Plays snow races from the theme choice to the end screen and checks the stored choice, the
 * arena, the dressed objects and the number of scene loads. Pick taps a theme card,
 * WaitForTheScene waits for the load this causes, and EndTheRace loses the race so that the
 * play-again button can be tried. They share the fixture's sceneLoads, which Boot starts counting
 * only after its own loads; a test that loads a scene more than once has to reset it before the
 * next wait.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/SnowThemeAb.h"
#include "game/gameplay/world/SnowThemeBridgeChanger.h"
#include "game/gameplay/world/SnowThemeRemover.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/SnowBall.h"
#include "game/results/WinLoseController.h"
#include "game/results/SnowSkipButton.h"
#include <nlohmann/json.hpp>

#include "platform/Journal.h"
#include "tests/game/snow/SnowFixture.h"

namespace {

using Kvh::Save::SaveSystem;

std::string ArenaName() {
  // The argument makes the search include inactive objects. Without an arena the name is empty,
  // which SnowArena treats as no snow race.
  auto* arena = engine::FindObjectOfType<::Arena>(true);
  return arena ? arena->gameObject()->name() : "";
}

// A snow race may run in either of two arenas, so the tests accept both names.
bool SnowArena() { return ArenaName() == "30" || ArenaName() == "31"; }

int ThemeClicks(const std::string& name) {
  return static_cast<int>(
      platform::Journal::FindAll("publisher", "design-event", {{"custom1", "Click"}, {"custom2", "RollingTheme_" + name}})
          .size());
}

struct SnowRaceTest : SnowTest {
  // Taps a card of the start screen's theme choice, as a player does.
  void Pick(int theme) {
    SnowThemePannel* panel = OpenStartThemes();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsUnlocked(theme));
    auto* card = panel->spriteRenderers[static_cast<size_t>(theme)]->GetComponent<engine::Button>();
    // The second tap is deliberate: callers expect a single scene load and a single click event
    // from the pair.
    card->Click();
    card->Click();
  }
  // The race is started and lost; the end screen is up.
  void EndTheRace() {
    level_scene::StartRace();
    world.Step(2);
    // Reports a lost race with the player in fourth place, without having to run the race to its
    // end.
    Kvh::Controllers::UI::WinLoseController::GameEndHandle(false, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "me"}}, 4);
    ASSERT_TRUE(world.StepUntil([] { return EndingObjectHandler::Waiting() != nullptr; }, 600));
    world.Step(3);
  }
  void WaitForTheScene() {
    // Both conditions are needed. Before a load is asked for nothing is pending either, so only
    // the counter tells a finished load from one that has not begun. A count left from an earlier
    // load would end the wait too early.
    ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > 0 && !engine::SceneManager::LoadPending(); }, 600));
    world.StepSeconds(1.f);
  }
};

// Picking a theme plays a snow race dressed in it: stages, trail cameras,
// bridges, the player's ball and the theme's scenery.
TEST_F(SnowRaceTest, PickedThemeDressesTheSnowRace) {
  // Saved level 10 opens themes 0 and 1, one per five levels, so Pick(1) passes its unlock check
  // without a video.
  ASSERT_NO_FATAL_FAILURE(Boot(3, 0, 10));
  // Cleared after the boot so that the click count below covers this pick alone.
  platform::Journal::Clear();
  ASSERT_NO_FATAL_FAILURE(Pick(1));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SnowTheme", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SnowThemeProgress", -1), 1);
  EXPECT_EQ(SaveSystem::SnowRace(), 1);
  ASSERT_NO_FATAL_FAILURE(WaitForTheScene());
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(ThemeClicks("Candy"), 1);
  EXPECT_TRUE(SnowArena()) << "arena " << ArenaName();

  int stages = 0;
  for (auto* dress : engine::FindObjectsOfType<SnowThemeAb>()) {
    EXPECT_EQ(dress->typeIndex, 1);
    auto material = dress->meshRenderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    // The ball has no trail camera to check and does not count as a stage.
    if (dress->type == MaterialType::Ball) {
      EXPECT_EQ(material->name(), "Rolling/1/Snowball");
      continue;
    }
    ++stages;
    const char* kind = dress->type == MaterialType::A ? "StageA" : dress->type == MaterialType::B ? "StageB" : "StageC";
    EXPECT_EQ(material->name(), std::string("Rolling/1/") + kind);
    ASSERT_TRUE(dress->camera);
    EXPECT_NE(dress->camera->targetTexture, nullptr);
    // The camera has to draw into the very texture the material reads as its splat map, so the
    // pointers are compared, not the names. With two separate textures the trails would be drawn
    // but not appear on the stage.
    EXPECT_EQ(std::static_pointer_cast<engine::Texture>(dress->camera->targetTexture),
              material->GetTexture(SnowThemeAb::kSplatMap));
  }
  // Guards against a pass in which the loop above met no stage at all.
  EXPECT_GE(stages, 3);
  auto bridges = engine::FindObjectsOfType<SnowThemeBridgeChanger>();
  ASSERT_FALSE(bridges.empty());
  for (auto* bridge : bridges) {
    auto texture = bridge->meshRenderer->sharedMaterial()->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Rolling/1/Bridge");
  }
  EXPECT_NE(engine::FindObjectOfType<SnowThemeRemover>(), nullptr);

  // The race runs with the themed ball in front of the player.
  level_scene::StartRace();
  world.StepSeconds(2.f);
  // Inactive children are searched too, so a missing ball and a hidden one fail at different
  // checks.
  auto* ball = level_scene::Player()->GetComponentInChildren<SnowBall>(true);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->gameObject()->activeInHierarchy());
  EXPECT_EQ(ball->snowMaterial->sharedMaterial()->name(), "Rolling/1/Snowball");
}

// Theme 0 is the plain snow race: nothing is dressed and the theme
// scenery goes.
TEST_F(SnowRaceTest, FirstThemeIsThePlainSnowRace) {
  ASSERT_NO_FATAL_FAILURE(Boot(3, 0, 10));
  ASSERT_NO_FATAL_FAILURE(Pick(0));
  ASSERT_NO_FATAL_FAILURE(WaitForTheScene());
  EXPECT_TRUE(SnowArena()) << "arena " << ArenaName();
  for (auto* dress : engine::FindObjectsOfType<SnowThemeAb>()) {
    auto material = dress->meshRenderer->sharedMaterial();
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. An object without a material also counts as undressed.
    EXPECT_TRUE(!material || material->name().rfind("Rolling/", 0) == std::string::npos) << material->name();
  }
  // The first search sees active objects only, the second also inactive ones. Together they show
  // that the scenery object is still in the scene but switched off.
  EXPECT_EQ(engine::FindObjectOfType<SnowThemeRemover>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<SnowThemeRemover>(true), nullptr);
}

// When the choices cost a video, the race starts only once it paid.
TEST_F(SnowRaceTest, VideoChoiceStartsTheRaceOnlyWhenWatched) {
  engine::Settings::Set("platform.ads.rewardedOutcome", "closed-early");
  // Retest value 4 makes the choices cost a video and opens all themes, so theme 6 can be picked
  // even at level 0.
  ASSERT_NO_FATAL_FAILURE(Boot(3, 4, 0));
  ASSERT_NO_FATAL_FAILURE(Pick(6));
  // A fixed time is waited here because no scene load is expected that could end the wait.
  WatchVideo();
  EXPECT_EQ(sceneLoads, 0);
  EXPECT_EQ(SaveSystem::SnowRace(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SnowTheme"));

  engine::Settings::Set("platform.ads.rewardedOutcome", "rewarded");
  // Picked again in the same scene, which also shows that a video closed early does not block the
  // next try.
  ASSERT_NO_FATAL_FAILURE(Pick(6));
  ASSERT_NO_FATAL_FAILURE(WaitForTheScene());
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SnowTheme", -1), 6);
  EXPECT_TRUE(SnowArena()) << "arena " << ArenaName();
}

// Play again on the end screen repeats the themed snow race once, whatever
// the presses; after a level that was no snow race it does nothing.
TEST_F(SnowRaceTest, PlayAgainRepeatsTheSnowRaceOnce) {
  ASSERT_NO_FATAL_FAILURE(Boot(3, 0, 10));
  ASSERT_NO_FATAL_FAILURE(EndTheRace());
  auto* again = engine::FindObjectOfType<SnowSkipButton>();
  ASSERT_NE(again, nullptr);
  // This first race was started without picking a theme, so the button has no snow race to repeat.
  again->GetComponent<engine::Button>()->Click();
  world.Step(5);
  EXPECT_EQ(sceneLoads, 0);
  EXPECT_EQ(SaveSystem::SnowRace(), 0);

  ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
  // The reload itself was counted. Without the reset, WaitForTheScene would return before the load
  // caused by Pick.
  sceneLoads = 0;
  ASSERT_NO_FATAL_FAILURE(Pick(1));
  ASSERT_NO_FATAL_FAILURE(WaitForTheScene());
  ASSERT_NO_FATAL_FAILURE(EndTheRace());
  again = engine::FindObjectOfType<SnowSkipButton>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->tmp->text(), "PLAY AGAIN");
  EXPECT_FALSE(again->rvShower->activeSelf());
  sceneLoads = 0;
  again->GetComponent<engine::Button>()->Click();
  // The second press comes before the load has finished and must not start another one; sceneLoads
  // has to stay at 1.
  again->GetComponent<engine::Button>()->Click();
  ASSERT_NO_FATAL_FAILURE(WaitForTheScene());
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_TRUE(SnowArena()) << "arena " << ArenaName();
  EXPECT_EQ(SaveSystem::SnowRace(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SnowTheme", -1), 1);
}

}  // namespace
