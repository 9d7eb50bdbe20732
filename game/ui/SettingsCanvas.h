#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

// The settings screen: sound and vibration switches (sliders in the default
// layout, toggles in new-UI group 2), tracking consent, the privacy buttons,
// restore purchases, the language panel and the hidden pass-phrase field.
// Every switch is written to the preference store and saved in its frame.
class SettingsCanvas : public engine::Behaviour,
                       public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 public:
  static constexpr const char* kSoundOnKey = "SoundOn";
  static constexpr const char* kVibrationOnKey = "VibrationOn";
  // The publisher's privacy page; only https addresses are opened.
  static constexpr const char* kPrivacyPolicyUrlKey = "privacy.policyUrl";
  static constexpr const char* kDefaultPrivacyPolicyUrl = "https://privacy.fennoclide.invalid/";

  engine::Ref<engine::Slider> vibrationSlider, soundSlider;
  engine::Ref<engine::Toggle> vibrationToggle, soundToggle;
  engine::Ref<engine::Image> vibrationImage, soundImage;
  // Index 0 the off icon, 1 the on icon.
  std::array<std::shared_ptr<engine::Sprite>, 2> soundSprites{}, vibrationSprites{};
  engine::Ref<engine::GameObject> dataSettingsButton;
  engine::Ref<engine::GameObject> restorePurchasesButton;
  engine::Ref<engine::Text> settingsHeader, privacySettingsText, dataSettingsText;
  engine::Ref<engine::GameObject> languagePanel;
  bool cmpUi = false;

  void SoundToggle();
  void CmpSoundToggle();
  void VibrationToggle();
  void CmpVibrationToggle();
  void DataSettingsButtonClick();
  void OpenPrivacyLink();
  void OpenPrivacySettings();
  void RestorePurchaseButton();
  void FontHandler();
  void LangaugeSettingsToggle(bool open);
  void OnPasswordChange(const std::string& text);
  void OnPassword(bool focused);

  // The privacy address from the settings, or empty when it is not https.
  static std::string PrivacyPolicyUrl();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void HapticAndClick();
  static void SaveSwitch(const char* key, bool on);
  static void SetHaptics(bool on);
  void ShowIcon(engine::Image* image, const std::array<std::shared_ptr<engine::Sprite>, 2>& sprites, bool on);
  void FollowConsentState();
  void Unblock();

  bool blocking_ = false;
};
