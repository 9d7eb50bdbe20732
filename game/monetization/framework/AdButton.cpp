/*
 * A click is paid in one of three ways: stored credit, a rewarded request or an interstitial
 * request. Each hands the configured action to the same success callback, which ends in
 * ButtonBase::OnClick, so the action and its haptic wait until that callback runs.
 */
#include "game/monetization/framework/AdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/monetization/framework/ConsumableMetaSave.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/monetization/framework/InterstitialShower.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/monetization/framework/RewardedStatusShower.h"

namespace MorvestaFramework::Monetization::Ads {

using Common::ConsumableMeta::ConsumableMetaSave;
using Interstitials::InterstitialShower;

void AdButton::Awake() {
  ButtonBase::Awake();
  if (_buttonType == ButtonType::Rewarded)
    if (auto* badge = GetComponentInChildren<Rewarded::RewardedStatusShower>(true))
      badge->amount = NeededConsumableAmount;
}

void AdButton::OnSuccess() { ButtonBase::OnClick(); }

void AdButton::OnClick() {
  // The callback can outlive the button, for example across a scene change, so it holds a Ref and
  // does nothing once the button is gone.
  engine::Ref<AdButton> self(this);
  auto success = [self] {
    if (auto* b = self.get()) b->OnSuccess();
  };
  switch (_buttonType) {
    case ButtonType::Rewarded:
      // With the default need of 1, a credit of 1 pays, drops to 0 and no video is requested.
      // While credit is not in usage the request is sent, however much is stored.
      if (ConsumableMetaSave::IsUsable(NeededConsumableAmount)) {
        ConsumableMetaSave::RemoveAmount(NeededConsumableAmount);
        success();
      } else {
        Rewarded::RewardedRequestEventChannel::InvokeEvent(RewardedPlacement, success);
      }
      return;
    case ButtonType::Interstitial: {
      // The fire-RV group drops this placement without a callback; the
      // click still has to do what it says.
      if (InterstitialShower::IsDroppedByFireGroup(kAdButton)) {
        success();
        return;
      }
      Interstitials::InterstitialData data;
      data.interstitialName = kAdButton;
      data.InterstitialCallbackData.OnInterstitialClose = success;
      // The flag is the inverse of the field: AfterInterstitial false, the default, sends true.
      data.InterstitialCallbackData.isBeforeInterstitial = !AfterInterstitial;
      Interstitials::InterstitialRequestEventChannel::InvokeEvent(data);
      return;
    }
  }
  engine::Log::Error(gameObject()->name() + ": AdButton type " + std::to_string(static_cast<int>(_buttonType)) +
                     " is neither interstitial nor rewarded; the click is ignored");
}

}  // namespace MorvestaFramework::Monetization::Ads
