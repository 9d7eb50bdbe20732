/*
 * Checks how the developer screen is unlocked: a pass phrase from the run's settings is typed into
 * a hidden field on the settings screen, which flips a saved flag, and the U key then opens the
 * screen in a race. The fixture plays these steps in that order, and the tests vary the configured
 * phrase, the text and the way it is entered. The saved flag and the visible screen are checked
 * separately, since a saved flag without a configured phrase must open nothing.
 */
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/InputField.h"
#include "game/core/SaveSystem.h"
#include "game/ui/DevAccess.h"
#include "game/ui/DevCanvas.h"
#include "tests/game/settings/SettingsFixture.h"

using Kvh::Save::SaveSystem;

namespace {

constexpr const char* kPhrase = "Tester-0123";

struct DevAccessTest : SettingsFixture {
  // Tests that need a phrase assign this before they call Prepare().
  const char* configured = nullptr;  // null: no pass phrase in the run's settings
  void RunSettings() override {
    if (configured) engine::Settings::Set(DevAccess::kPassPhraseKey, configured);
  }
  // Types into the hidden field one character at a time, as a player does,
  // or pastes the whole text at once.
  void Type(const std::string& text, bool paste = false) {
    // Typing makes one ProcessTyped call per character, so the field passes through every prefix
    // of the text; pasting makes a single call and shows the whole text at once. That is why a
    // phrase with extra characters behind it matches when typed but not when pasted.
    auto* t = Ui().settingsCanvas->transform()->Find("DebugPassPhrase");
    ASSERT_NE(t, nullptr);
    auto* field = t->gameObject()->GetComponent<engine::InputField>();
    field->ActivateInputField();
    if (paste) {
      field->ProcessTyped(text);
    } else {
      for (char c : text) field->ProcessTyped(std::string(1, c));
    }
    // The field is emptied without a notification, so that the clearing is not taken for input.
    field->SetTextWithoutNotify("");
    world.Step();
  }
  // Returns the parent of the DevCanvas, the object that is switched on and off, or null if there
  // is no DevCanvas. It is found while hidden too, so tests can check that it stayed closed.
  engine::GameObject* DevHolder() {
    auto* dev = Ui().gameCanvas->GetComponentInChildren<DevCanvas>(true);
    return dev ? dev->transform()->parent()->gameObject() : nullptr;
  }
  // Down and up are sent in separate frames, so one frame sees the key held and the next press
  // starts from a released key.
  void PressU() {
    engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::KeyCode::U));
    world.Step();
    engine::Input::Enqueue(engine::InputEvent::KeyUp(engine::KeyCode::U));
    world.Step();
  }
  // Types on the settings screen, then tries to open the developer screen
  // in the race that follows: true when it opened.
  bool OpensAfterTyping(const std::string& text, bool paste) {
    Boot();
    Ui().SettingsCanvasToggle(true);
    world.Step();
    Type(text, paste);
    Ui().SettingsCanvasToggle(false);
    world.StepSeconds(1.f);
    StartRace();
    PressU();
    return DevHolder() && DevHolder()->activeSelf();
  }
};

// flagOn is the saved flag after the run and opens is whether the screen came up.
struct TypedCase {
  const char* name;
  const char* configured;
  const char* typed;
  bool flagOn;
  bool opens;
  bool paste = false;
};

}  // namespace

// A release build knows no phrase: only the run's settings can name one.
TEST_F(DevAccessTest, OnlyTheConfiguredPassPhraseTypedWholeOpensTheDeveloperScreen) {
  if (DevAccess::DeveloperBuild()) GTEST_SKIP() << "a developer build opens the screen without a phrase";
  const TypedCase cases[] = {
      {"no phrase configured, the old built-in one typed", nullptr, "Rimeq38-_-", false, false},
      {"no phrase configured, nothing typed", nullptr, "", false, false},
      {"the right phrase", kPhrase, kPhrase, true, true},
      {"a wrong phrase", kPhrase, "Tester-0124", false, false},
      {"a prefix", kPhrase, "Tester-012", false, false},
      {"the phrase and more, pasted", kPhrase, "Tester-01234", false, false, true},
      {"the phrase pasted", kPhrase, kPhrase, true, true, true},
      // Typed on, the phrase matched on the way: the flag is on.
      {"the phrase and more, typed", kPhrase, "Tester-01234", true, true},
      {"another case", kPhrase, "tester-0123", false, false},
      {"a malformed phrase is none", "short", "short", false, false},
      {"a phrase with a blank is none", "Tester 0123", "Tester 0123", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a new world and empty preferences. The phrase toggles the flag, so one
    // left on by the row before would be switched off by the next match.
    world.Restart();
    engine::PlayerPrefs::DeleteAll();
    configured = c.configured;
    Prepare();
    EXPECT_EQ(OpensAfterTyping(c.typed, c.paste), c.opens);
    EXPECT_EQ(SaveSystem::IsDebug(), c.flagOn);
  }
}

// The flag is saved before the boot and no phrase is configured, so the UI's own isDebug must stay
// false and U must do nothing.
TEST_F(DevAccessTest, ASavedFlagAloneOpensNothingWithoutAConfiguredPhrase) {
  if (DevAccess::DeveloperBuild()) GTEST_SKIP() << "a developer build opens the screen without a phrase";
  SaveSystem::SetIsDebug(true);
  Boot();
  StartRace();
  EXPECT_FALSE(Ui().isDebug);
  PressU();
  EXPECT_FALSE(DevHolder()->activeSelf());
}

// The first typing turns the flag on, the restart shows that it was stored, and the second typing
// turns it off again.
TEST_F(DevAccessTest, ThePhraseTypedTwiceLeavesTheFlagAsItWas) {
  configured = kPhrase;
  Prepare();
  Boot();
  Ui().SettingsCanvasToggle(true);
  world.Step();
  Type(kPhrase);
  EXPECT_TRUE(SaveSystem::IsDebug());
  Restart();
  EXPECT_TRUE(SaveSystem::IsDebug()) << "saved when typed";
  Ui().SettingsCanvasToggle(true);
  world.Step();
  Type(kPhrase);
  EXPECT_FALSE(SaveSystem::IsDebug());
}
