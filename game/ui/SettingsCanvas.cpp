/*
 * Runs the settings screen: sound and vibration switches, consent and privacy buttons, purchase
 * restore, language panel and a text field that can flip debug mode. Awake shows the saved
 * switches on either toggles or sliders, and the handlers write each change to PlayerPrefs at
 * once. The data settings button is checked again every frame. While the text field has focus,
 * interstitials are blocked, and disabling or destroying the screen lifts that block.
 */
#include "game/ui/SettingsCanvas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SoundManager.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "game/monetization/purchases/RestorePurchasesEventChannel.h"
#include "game/ui/DevAccess.h"
#include "platform/Journal.h"
#include "platform/Platform.h"

namespace {

using Kvh::Save::SavedRange;
using Kvh::Utility::KvhVib;

bool On(const char* key) { return SavedRange::Flag(key, true); }

void Click() {
  if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayButtonPressSound();
}

}  // namespace

void SettingsCanvas::Awake() {
  const bool sound = On(kSoundOnKey);
  const bool vibration = On(kVibrationOnKey);
  // Variant 2 shows toggles; all others show sliders with an icon beside them. The WithoutNotify
  // setters keep this first fill from firing the change handlers, which would save and click.
  if (Kvh::Save::SaveSystem::NewUiAB() == 2) {
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(sound);
    if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(vibration);
  } else {
    if (soundSlider) soundSlider->SetValueWithoutNotify(sound ? 1.f : 0.f);
    if (vibrationSlider) vibrationSlider->SetValueWithoutNotify(vibration ? 1.f : 0.f);
    ShowIcon(soundImage.get(), soundSprites, sound);
    ShowIcon(vibrationImage.get(), vibrationSprites, vibration);
  }
  // In this build the restore button is hidden and the data settings button takes its place.
  // Whether that one is visible is still up to FollowConsentState.
  if (platform::Publisher().Settings().iosChinaBuildEnabled && dataSettingsButton && restorePurchasesButton) {
    auto* from = engine::RectTransform::Of(restorePurchasesButton.get());
    auto* to = engine::RectTransform::Of(dataSettingsButton.get());
    to->SetAnchoredPosition(from->anchoredPosition());
    restorePurchasesButton->SetActive(false);
  }
}

void SettingsCanvas::OnEnable() { FollowConsentState(); }
void SettingsCanvas::Update() { FollowConsentState(); }

// Hiding the screen or losing it must not leave interstitials blocked.
void SettingsCanvas::OnDisable() { Unblock(); }
void SettingsCanvas::OnDestroy() { Unblock(); }

void SettingsCanvas::FollowConsentState() {
  if (!dataSettingsButton) return;
  const bool required = platform::Publisher().IsAttAuthorizationRequired();
  // Runs every frame, so SetActive is called only when the state really changes.
  if (dataSettingsButton->activeSelf() != required) dataSettingsButton->SetActive(required);
}

void SettingsCanvas::HapticAndClick() {
  KvhVib::Vibrate(VibType::UI);
  Click();
}

void SettingsCanvas::SaveSwitch(const char* key, bool on) {
  // Stored as 1 or 0 and saved right away, so the choice does not wait for a later save.
  engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void SettingsCanvas::SetHaptics(bool on) { platform::Haptics().SetHapticsActive(on); }

void SettingsCanvas::ShowIcon(engine::Image* image, const std::array<std::shared_ptr<engine::Sprite>, 2>& sprites,
                              bool on) {
  if (image) image->sprite = sprites[on ? 1 : 0];
}

void SettingsCanvas::SoundToggle() {
  // The slider serves as a two-state switch: only exactly 1 counts as on, so 0.6 would be read as
  // off and the press turns sound on. Without a slider the saved flag decides.
  const bool wasOn = soundSlider ? soundSlider->value() == 1.f : On(kSoundOnKey);
  KvhVib::Vibrate(VibType::UI);
  if (soundSlider) soundSlider->SetValueWithoutNotify(wasOn ? 0.f : 1.f);
  SaveSwitch(kSoundOnKey, !wasOn);
  // Heard only when sound is now on.
  Click();
  ShowIcon(soundImage.get(), soundSprites, !wasOn);
}

void SettingsCanvas::CmpSoundToggle() {
  KvhVib::Vibrate(VibType::UI);
  // The toggle has already changed by the time this runs, so isOn is the new state. Without a
  // toggle the saved flag is flipped instead.
  SaveSwitch(kSoundOnKey, soundToggle ? soundToggle->isOn() : !On(kSoundOnKey));
  Click();
}

void SettingsCanvas::VibrationToggle() {
  const bool wasOn = vibrationSlider ? vibrationSlider->value() == 1.f : On(kVibrationOnKey);
  // The order differs by direction: haptics are switched on before the pulse and off only after
  // it, so both changes can be felt.
  if (!wasOn) {
    if (vibrationSlider) vibrationSlider->SetValueWithoutNotify(1.f);
    SaveSwitch(kVibrationOnKey, true);
    SetHaptics(true);
    KvhVib::Vibrate(VibType::UI);  // the new state is felt
  } else {
    if (vibrationSlider) vibrationSlider->SetValueWithoutNotify(0.f);
    SaveSwitch(kVibrationOnKey, false);
    KvhVib::Vibrate(VibType::UI);  // one last pulse while still on
    SetHaptics(false);
  }
  Click();
  ShowIcon(vibrationImage.get(), vibrationSprites, !wasOn);
}

void SettingsCanvas::CmpVibrationToggle() {
  // As with sound, isOn is already the new state; the pulse again falls on the side where haptics
  // are active.
  const bool on = vibrationToggle ? vibrationToggle->isOn() : !On(kVibrationOnKey);
  SaveSwitch(kVibrationOnKey, on);
  if (on) {
    SetHaptics(true);
    KvhVib::Vibrate(VibType::UI);
  } else {
    KvhVib::Vibrate(VibType::UI);
    SetHaptics(false);
  }
  Click();
}

void SettingsCanvas::DataSettingsButtonClick() {
  HapticAndClick();
  // No result is handled here; FollowConsentState shows or hides the button once the answer
  // changes.
  platform::Publisher().RequestAttAuthorization();
}

std::string SettingsCanvas::PrivacyPolicyUrl() {
  const std::string url = engine::Settings::GetString(kPrivacyPolicyUrlKey, kDefaultPrivacyPolicyUrl);
  // The address must begin with the https scheme in lower case, and the scheme alone, 8 characters
  // long, is refused too. Callers get an empty string for a refused address.
  if (url.rfind("https://", 0) != 0 || url.size() == 8) {
    engine::Log::Error(std::string("Settings: ") + kPrivacyPolicyUrlKey + " '" + url +
                       "' is not an https address; the privacy page is not opened");
    return {};
  }
  return url;
}

void SettingsCanvas::OpenPrivacyLink() {
  HapticAndClick();
  const std::string url = PrivacyPolicyUrl();
  if (url.empty()) return;
  // The system browser: a desktop run records where it would go.
  platform::Journal::Append("browser", "open-url", {{"url", url}});
  engine::Log::Info("Settings: opening the privacy policy " + url);
}

void SettingsCanvas::OpenPrivacySettings() {
  HapticAndClick();
  platform::Publisher().OpenPrivacy();
}

void SettingsCanvas::RestorePurchaseButton() {
  MorvestaFramework::Monetization::In_App_Purchases::IAP::RestorePurchasesEventChannel::InvokeRequest();
  engine::Log::Info("Settings: restore started");
}

void SettingsCanvas::FontHandler() {
  const auto font = FontManagerBuiltIn::GetFont(0);
  // Without a font the three texts keep the one they have.
  if (!font) return;
  for (auto* text : {settingsHeader.get(), privacySettingsText.get(), dataSettingsText.get()})
    if (text) text->font = font;
}

void SettingsCanvas::LangaugeSettingsToggle(bool open) {
  HapticAndClick();
  if (languagePanel) languagePanel->SetActive(open);
}

void SettingsCanvas::OnPasswordChange(const std::string& text) {
  if (!DevAccess::Matches(text)) return;
  // Each matching text flips the mode, so entering it a second time switches debug off again.
  Kvh::Save::SaveSystem::SetIsDebug(!Kvh::Save::SaveSystem::IsDebug());
  engine::PlayerPrefs::Save();
}

void SettingsCanvas::OnPassword(bool focused) {
  // blocking_ holds the last state sent, so a repeated focus event is not announced twice and each
  // block gets one release.
  if (focused == blocking_) return;
  blocking_ = focused;
  MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel::Invoke(this,
                                                                                                           focused);
}

void SettingsCanvas::Unblock() {
  // Does nothing unless this screen holds a block, so OnDisable followed by OnDestroy releases it
  // once.
  if (blocking_) OnPassword(false);
}
