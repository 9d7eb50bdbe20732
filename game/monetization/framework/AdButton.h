#pragma once
#include <string>

#include "game/monetization/framework/ButtonBase.h"

namespace MorvestaFramework::Monetization::Ads {

enum class ButtonType { Interstitial = 0, Rewarded = 1 };

// A framework button whose action is paid by an ad: a rewarded video (or
// consumable credit), or an interstitial before or after the action.
class AdButton : public UI::Runtime::ButtonBase {
 public:
  ButtonType _buttonType = ButtonType::Rewarded;
  bool AfterInterstitial = false;
  std::string RewardedPlacement;
  int NeededConsumableAmount = 1;

  void OnClick() override;

  static constexpr const char* kAdButton = "AdButton";

 protected:
  void Awake() override;

 private:
  void OnSuccess();
};

}  // namespace MorvestaFramework::Monetization::Ads
