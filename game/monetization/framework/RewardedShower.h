#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/monetization/framework/AdShowerBase.h"
#include "game/monetization/framework/RewardedData.h"
#include "platform/AdMediationSdk.h"

namespace MorvestaFramework::Monetization::Ads::Rewarded {

// Shows rewarded videos asked for on RewardedRequestEventChannel and pays
// the caller's success action once, at close, only when the SDK reported the
// reward between open and close. Lives on a kept boot object.
class RewardedShower : public AdShowerBase {
 public:
  std::function<void()> reward;                   // the success action of the video on screen
  bool IsInitialized = false;
  std::optional<platform::AdPlacement> _placement;  // set by the reward event

  void OnSDKReady(bool isNoAds) override;
  void ShowRewarded(RewardedData data);
  // From the show asked for until the video closes or fails to show.
  bool IsPending() const { return pending_; }

 protected:
  void Awake() override;

 private:
  void OnOpened();
  void OnRewarded(const platform::AdPlacement& placement);
  void OnClosed();
  void OnShowFailed(const std::string& error);

  bool pending_ = false;
  bool opened_ = false;
  std::string requested_;
};

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
