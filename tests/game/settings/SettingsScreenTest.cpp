/*
 * Works the controls of the settings screen and checks what each leaves behind: stored
 * preferences, journal entries of platform calls, played sounds and what is shown after a restart.
 * The tests boot the real scenes through SettingsFixture. Small fixtures derived from it override
 * RunSettings to set platform options, and Prepare applies these again after a restart. The
 * journal and the play counts add up over time, so several tests clear them or take a count before
 * they act.
 */
#include <functional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/SoundManager.h"
#include "game/localization/LanguageSelectorButton.h"
#include "game/ui/PlayerCanvasHandler.h"
#include "engine/ui/InputField.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/Platform.h"
#include "tests/game/settings/SettingsFixture.h"

using engine::PlayerPrefs;
using platform::Journal;

namespace {

constexpr const char* kClick = "Sfx/ButtonPress";

// Counts over the whole journal since it was last cleared. An entry that lacks the felt flag
// counts as not felt, because the lookup falls back to false.
int FeltHaptics() {
  int n = 0;
  for (const auto& e : Journal::Lines())
    if (e.service == "haptics" && e.call == "haptic" && e.args.value("felt", false)) ++n;
  return n;
}

struct SettingsScreenTest : SettingsFixture {
  // Read only when RunSettings runs, so a test has to set it before Prepare or Restart for it to
  // take effect.
  int uiGroup = 0;
  void RunSettings() override { engine::Settings::Set("platform.publisher.remote.NewUi_AB", uiGroup); }
};

// What the game reads of each switch, after a restart.
bool GameHearsSound() {
  // Comparing the count before and after one press sound keeps earlier clicks out of the answer.
  // The question has a side effect: with sound on, it plays a click.
  const int before = engine::AudioDevice::PlayCount(kClick);
  Kvh::Core::SoundManager::instance->PlayButtonPressSound();
  return engine::AudioDevice::PlayCount(kClick) > before;
}
bool GameVibrates() { return platform::Haptics().HapticsActive(); }

// One row of the switch table: how to flip the switch, how the game reads it and how the screen
// shows it. The callbacks get the canvas passed in because a restart replaces it, and a captured
// one would be stale.
struct SwitchCase {
  const char* name;
  int uiGroup;  // 2: toggles, otherwise sliders
  const char* key;
  std::function<void(SettingsCanvas&)> flip;
  std::function<bool()> gameReads;
  std::function<bool(SettingsCanvas&)> shown;
};

// A missing slider counts as off, so a check that expects on fails cleanly where a null pointer
// would crash. Only the exact end value 1 is on.
bool SliderOn(engine::Slider* s) { return s && s->value() == 1.f; }

}  // namespace

// Each switch flipped off is saved, read by the game and shown after a
// restart; flipped back on, the same.
TEST_F(SettingsScreenTest, EachSwitchIsSavedReadByTheGameAndShownAfterARestart) {
  // Sliders and toggles share the keys SoundOn and VibrationOn, so the two interface groups are
  // two views of the same saved switches.
  const SwitchCase cases[] = {
      {"sound slider", 0, "SoundOn", [](SettingsCanvas&) { Control("Sliders/Sound")->Click(); }, GameHearsSound,
       [](SettingsCanvas& s) { return SliderOn(s.soundSlider.get()); }},
      {"vibration slider", 0, "VibrationOn", [](SettingsCanvas&) { Control("Sliders/Vibration")->Click(); },
       GameVibrates, [](SettingsCanvas& s) { return SliderOn(s.vibrationSlider.get()); }},
      {"sound toggle", 2, "SoundOn", [](SettingsCanvas& s) { s.soundToggle->SetIsOn(!s.soundToggle->isOn()); },
       GameHearsSound, [](SettingsCanvas& s) { return s.soundToggle->isOn(); }},
      {"vibration toggle", 2, "VibrationOn",
       [](SettingsCanvas& s) { s.vibrationToggle->SetIsOn(!s.vibrationToggle->isOn()); }, GameVibrates,
       [](SettingsCanvas& s) { return s.vibrationToggle->isOn(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    uiGroup = c.uiGroup;
    world.Restart();
    // The wipe sits between the restart and the boot, so the game starts with nothing stored. The
    // group was set above because Prepare hands it on through RunSettings.
    PlayerPrefs::DeleteAll();
    Prepare();
    Boot();
    // Nothing stored: on.
    ASSERT_NE(Screen(), nullptr);
    Open();
    EXPECT_TRUE(c.shown(*Screen()));
    EXPECT_TRUE(c.gameReads());
    // A flip inverts the switch and does not set a given value, so this order depends on the
    // default of on: the first pass turns it off, the second on again.
    for (bool expectOn : {false, true}) {
      c.flip(*Screen());
      world.Step();
      // The fallback of -1 keeps a key that was never written apart from a saved 0; otherwise the
      // off pass would succeed without any save.
      EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), expectOn ? 1 : 0);
      Restart();
      Open();
      EXPECT_EQ(c.shown(*Screen()), expectOn);
      EXPECT_EQ(c.gameReads(), expectOn);
    }
  }
}

TEST_F(SettingsScreenTest, SliderIconsFollowTheSwitchAndTheClickIsHeardOnlyWithSoundOn) {
  Boot();
  Open();
  SettingsCanvas& s = *Screen();
  // Index 1 is the icon for on and index 0 the one for off. Checking that both handles are set
  // keeps the next comparison from passing on two nulls.
  ASSERT_TRUE(s.soundImage && s.soundSprites[1]);
  EXPECT_EQ(s.soundImage->sprite, s.soundSprites[1]);
  engine::AudioDevice::ClearRecords();
  Control("Sliders/Sound")->Click();
  EXPECT_EQ(engine::AudioDevice::PlayCount(kClick), 0) << "turning sound off is silent";
  EXPECT_EQ(s.soundImage->sprite, s.soundSprites[0]);
  // The records are not cleared between the two clicks, so the count of 1 below is the total for
  // both.
  Control("Sliders/Sound")->Click();
  EXPECT_EQ(engine::AudioDevice::PlayCount(kClick), 1) << "turning it on clicks once";
  EXPECT_EQ(s.soundImage->sprite, s.soundSprites[1]);
}

TEST_F(SettingsScreenTest, VibrationGivesOneFeltPulseEachWayAndNoneWhileOff) {
  Boot();
  Open();
  // Cleared once, after opening, so pulses from the boot are left out. The counts then add up: 1
  // after switching off, still 1 after a press while off, 2 after switching on.
  Journal::Clear();
  Control("Sliders/Vibration")->Click();  // off: one last pulse
  EXPECT_EQ(FeltHaptics(), 1);
  EXPECT_FALSE(platform::Haptics().HapticsActive());
  Press("PrivacySettings");  // a press while off is not felt
  EXPECT_EQ(FeltHaptics(), 1);
  Control("Sliders/Vibration")->Click();  // on: felt at once
  EXPECT_EQ(FeltHaptics(), 2);
  EXPECT_EQ(Screen()->vibrationImage->sprite, Screen()->vibrationSprites[1]);
}

// The option is set in RunSettings and not in the test body because SetUp prepares the run before
// the body starts, and a restart drops the settings.
struct ConsentTest : SettingsFixture {
  void RunSettings() override { engine::Settings::Set("platform.publisher.attRequired", true); }
};

TEST_F(ConsentTest, TheConsentButtonShowsUntilAskedAndStaysHiddenAfterARestart) {
  Boot();
  Open();
  auto* consent = Control("DataSettings");
  ASSERT_NE(consent, nullptr);
  EXPECT_TRUE(consent->gameObject()->activeSelf());
  Press("DataSettings");
  world.Step();
  EXPECT_EQ(Journal::Count("publisher", "request-att-authorization"), 1);
  EXPECT_FALSE(consent->gameObject()->activeSelf());
  // The consent pointer belongs to the world that ends here, which is why the button is looked up
  // again below.
  Restart();
  Open();
  EXPECT_FALSE(Control("DataSettings")->gameObject()->activeSelf()) << "the answer is kept";
}

TEST_F(SettingsScreenTest, WithoutAPendingConsentRequestTheButtonStaysHidden) {
  Boot();
  Open();
  EXPECT_FALSE(Control("DataSettings")->gameObject()->activeSelf());
}

// The ATT option, which brings up the consent button in ConsentTest, is combined with the China
// build, so both buttons want a place on the screen.
struct ChinaBuildTest : SettingsFixture {
  void RunSettings() override {
    engine::Settings::Set("platform.publisher.chinaBuild", true);
    engine::Settings::Set("platform.publisher.attRequired", true);
  }
};

TEST_F(ChinaBuildTest, TheConsentButtonTakesTheRestoreButtonsPlace) {
  Boot();
  Open();
  auto* restore = Control("RestorePurchases");
  auto* consent = Control("DataSettings");
  EXPECT_FALSE(restore->gameObject()->activeSelf());
  // The hidden restore button must still be found and keep its position, as that is the point the
  // consent button is measured against.
  EXPECT_EQ(engine::RectTransform::Of(consent->gameObject())->anchoredPosition(),
            engine::RectTransform::Of(restore->gameObject())->anchoredPosition());
}

struct PrivacyCase {
  const char* url;  // null: the default
  bool opened;
};

TEST_F(SettingsScreenTest, PrivacyButtonsOpenThePublishersPageAndOnlyAnHttpsPolicyAddress) {
  // The scheme alone decides nothing: a bare https scheme with no host after it must not open the
  // browser either.
  const PrivacyCase cases[] = {
      {nullptr, true},
      {"https://example.org/privacy", true},
      {"http://example.org/privacy", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url ? c.url : "(default)");
    world.Restart();
    Prepare();
    // A null url leaves the key unset, so the default address is in force. The write comes after
    // Prepare because the restart above has dropped the settings.
    if (c.url) engine::Settings::Set(SettingsCanvas::kPrivacyPolicyUrlKey, c.url);
    Boot();
    Open();
    // Clearing after the screen is open limits the counts below to the two presses of this case.
    Journal::Clear();
    Press("PrivacyPolicy");
    EXPECT_EQ(Journal::Count("browser", "open-url"), c.opened ? 1 : 0);
    Press("PrivacySettings");
    EXPECT_EQ(Journal::Count("publisher", "open-privacy"), 1);
  }
}

TEST_F(SettingsScreenTest, RestorePurchasesAsksTheStoreOncePerPress) {
  Boot();
  Open();
  Journal::Clear();
  Press("RestorePurchases");
  // Gives the store a few more frames to answer, since the test expects both the request and its
  // end in the journal.
  world.Step(3);
  EXPECT_EQ(Journal::Count("publisher", "restore"), 1);
  EXPECT_EQ(Journal::Count("publisher", "restore-finished"), 1);
}

TEST_F(SettingsScreenTest, ALanguageRowIsSavedAndReadAfterARestart) {
  Boot();
  Open();
  LanguageSelectorButton* row = nullptr;
  for (auto* r : engine::FindObjectsOfType<LanguageSelectorButton>(true))
    if (r->localeName == "German (de)") row = r;
  // The loop leaves row null if no row carries that locale name, and the click below needs one.
  ASSERT_NE(row, nullptr);
  row->SelectLocaleButtonClick();
  world.Step(2);
  Restart();
  ASSERT_NE(engine::Localization::SelectedLocale(), nullptr);
  EXPECT_EQ(engine::Localization::SelectedLocale()->name, "German (de)");
}

TEST_F(SettingsScreenTest, HidingTheScreenWhileThePassPhraseFieldHasFocusUnblocksInterstitials) {
  Boot();
  Open();
  using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel;
  // A running balance: each block adds 1 and each release takes 1 away. The 0 at the end therefore
  // means exactly one release for the one block; a second release would give -1.
  int blocked = 0;
  const auto token = InterstitialBlockerStatusChangeEventChannel::OnBlockerStatusChange.Add(
      [&](auto*, bool on) { blocked += on ? 1 : -1; });
  Screen()->OnPassword(true);
  EXPECT_EQ(blocked, 1);
  // The field is never told that it lost focus, so hiding the screen alone has to lift the block.
  Ui().SettingsCanvasToggle(false);
  world.StepSeconds(1.f);
  EXPECT_EQ(blocked, 0);
  // The listener refers to the local counter, so it has to be removed before the test returns.
  InterstitialBlockerStatusChangeEventChannel::OnBlockerStatusChange.Remove(token);
}

TEST_F(SettingsScreenTest, TheNameFieldRenamesThePlayersTagAndTheNameIsKept) {
  Boot();
  Open();
  auto* t = Ui().settingsCanvas->transform()->Find("PlayerName");
  ASSERT_NE(t, nullptr);
  auto* field = t->gameObject()->GetComponent<engine::InputField>();
  field->ActivateInputField();
  // The newline ends the input as the Enter key would, and must not become part of the stored
  // name.
  field->ProcessTyped("Rivka\n");
  world.Step();
  EXPECT_EQ(PlayerPrefs::GetString(PlayerCanvasHandler::kPlayerNameKey), "Rivka");
  Restart();
  PlayerCanvasHandler* own = nullptr;
  // Other tags can be in the scene, so the scan keeps the one marked as the player's own.
  for (auto* tag : engine::FindObjectsOfType<PlayerCanvasHandler>())
    if (tag->isPlayer) own = tag;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Nick, "Rivka");
}
