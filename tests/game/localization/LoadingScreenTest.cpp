// The level's loading canvas: it waits for the screen art of its interface
// group, then hides; an image that fails or never loads does not keep the
// player on it.
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/localization/LoadingScreenScene.h"
#include "game/localization/TextLists.h"
#include "game/monetization/framework/ABController.h"
#include "game/ui/LoadingScreenCanvas.h"
#include "tests/game/localization/TextsFixture.h"

namespace {

using engine::Addressables;
using Kvh::UI::LoadingScreenCanvas;

// BootWithGroup chooses the interface, ReloadHeld brings the level up with its art still pending,
// and SecondsUntilHidden steps the world until the canvas goes inactive. Held completions and
// injected failures are switched on through static Addressables calls, so a test that sets either
// one ends by clearing it.
struct LoadingScreenTest : TextsTest {
  // Boots in a fresh run with the publisher's interface group `group`
  // (0: old UI, 1: new UI).
  void BootWithGroup(int group) {
    // The restart comes first, then the content and settings are put in place again, and only then
    // does the boot run. The group has to be stored before Boot(), because the flag checked at the
    // end is already settled by the time the level is up.
    world.Restart();
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
    engine::Settings::Set("platform.publisher.remote.NewUi_AB", group);
    // A failed ASSERT returns from this helper only, not from the test that called it. Callers
    // therefore test HasFatalFailure() before they touch the scene.
    ASSERT_TRUE(Boot());
    ASSERT_EQ(ABController::NewUIActive, group == 1);
  }
  // Loads the level scene again with the art loads held.
  LoadingScreenCanvas* ReloadHeld() {
    // Holding starts before the load, so requests made while the scene comes up stay pending and
    // the test decides when they finish.
    Addressables::HoldCompletions(true);
    EXPECT_TRUE(LoadScene(engine::SceneManager::ActiveIndex()));
    return Canvas();
  }
  static LoadingScreenCanvas* Canvas() {
    // Canvases without a canvasLoader are passed over and the first one that has it is taken. With
    // no match the result is null, which the tests assert against before use.
    for (auto* c : engine::FindObjectsOfType<LoadingScreenCanvas>(true))
      if (c->canvasLoader) return c;
    return nullptr;
  }
  // Seconds of game time until the canvas hid; negative if it did not within `limit`.
  float SecondsUntilHidden(LoadingScreenCanvas* canvas, float limit) {
    const float from = engine::Time::time();
    // The limit in seconds becomes a number of steps, cut to a whole number: with a step of 0.25
    // s, a limit of 2 s allows 8 steps. Running out of steps gives -1, which fails the callers'
    // lower bounds, while 0 means the canvas was already hidden.
    if (!world.StepUntil([&] { return !canvas->gameObject()->activeSelf(); },
                         static_cast<int>(limit / world.dt())))
      return -1.f;
    return engine::Time::time() - from;
  }
};

const char* GroupName(int group) { return group == 1 ? "new UI" : "old UI"; }

TEST_F(LoadingScreenTest, HidesShortlyAfterItsImagesHaveLoaded) {
  for (int group : {0, 1}) {
    SCOPED_TRACE(GroupName(group));
    BootWithGroup(group);
    if (HasFatalFailure()) return;
    auto* canvas = ReloadHeld();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->newUi, group == 1);
    ASSERT_GT(Addressables::PendingCount(), 0) << "no screen art was requested";
    // Two seconds pass with every load held. A canvas that hid on a short timer, not on its
    // images, would be caught here.
    world.StepSeconds(2.f);
    EXPECT_TRUE(canvas->gameObject()->activeSelf()) << "hid before its images";
    Addressables::CompleteAll();
    const float took = SecondsUntilHidden(canvas, 2.f);
    // The canvas is expected to stay about 0.3 s after the last image. Time is seen only at step
    // boundaries, so one step of slack is allowed below, and the 0.5 s ceiling keeps the delay
    // short.
    EXPECT_GE(took, 0.3f - world.dt());
    EXPECT_LT(took, 0.5f);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "Loading screen"));
    // Loads finish by themselves again before the next group boots.
    Addressables::HoldCompletions(false);
  }
}

TEST_F(LoadingScreenTest, AFailedImageDoesNotHoldTheScreen) {
  for (int group : {0, 1}) {
    SCOPED_TRACE(GroupName(group));
    BootWithGroup(group);
    if (HasFatalFailure()) return;
    // The failure is set after the boot, so it is the reload that has to cope with it. The log is
    // cleared next, so an error from the boot cannot satisfy the check on the log.
    Addressables::SetFailure("ScreenArt/StartCanvas", "file missing");
    engine::Log::Clear();
    ASSERT_TRUE(LoadScene(engine::SceneManager::ActiveIndex()));
    auto* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GE(SecondsUntilHidden(canvas, 1.f), 0.f);
    // Only the new UI checks a load's outcome.
    EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Error, "Addressable load failed"), group == 1);
    Addressables::ClearFailures();
  }
}

TEST_F(LoadingScreenTest, AnImageThatNeverLoadsHidesTheScreenAfterTheTimeoutWithAnError) {
  BootWithGroup(1);
  if (HasFatalFailure()) return;
  engine::Log::Clear();
  auto* canvas = ReloadHeld();
  ASSERT_NE(canvas, nullptr);
  // Read from the canvas's own setting key, with 10 s if it is unset. At 10 s, the canvas must
  // still be up after 9 s and gone within the 2 s that follow, so by about 11 s.
  const float timeout = engine::Settings::GetFloat(LoadingScreenCanvas::kTimeoutSetting, 10.f);
  world.StepSeconds(timeout - 1.f);
  EXPECT_TRUE(canvas->gameObject()->activeSelf());
  EXPECT_GE(SecondsUntilHidden(canvas, 2.f), 0.f);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "did not finish loading"));
  Addressables::HoldCompletions(false);
}

TEST_F(LoadingScreenTest, ShowsALineOfThePlayersLanguage) {
  ASSERT_TRUE(Boot());
  auto table = Kvh::Translation::TextLists::Load(LoadingScreenScene::kPath);
  for (const auto& [code, list] : {std::pair{"pl", LocaleTable::Polish}, std::pair{"en", LocaleTable::English},
                                   std::pair{"zh-hans", LocaleTable::Chinese}}) {
    SCOPED_TRACE(code);
    // The language is selected before the load, because the line is picked as the scene comes up;
    // the two steps after it give the new canvas time to fill its text.
    Select(code);
    ASSERT_TRUE(LoadScene(engine::SceneManager::ActiveIndex()));
    world.Step(2);
    auto* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    auto* line = canvas->GetComponentInChildren<LoadingScreenScene>(true);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->loadingText);
    const auto& lines = table->List(list);
    // The lists differ in length, 249 lines in English and 6 in the other two. An index of 100
    // would pass the range check for English but fail it for Polish, so an index drawn for the
    // wrong list can show up.
    ASSERT_EQ(lines.size(), list == LocaleTable::English ? 249u : 6u);
    ASSERT_GE(line->listIndex, 0);
    ASSERT_LT(line->listIndex, static_cast<int>(lines.size()));
    // Which line appears is not fixed, so the text is compared with the entry at the index the
    // component reports.
    EXPECT_EQ(line->loadingText->text(), lines[static_cast<std::size_t>(line->listIndex)]);
  }
}

}  // namespace
