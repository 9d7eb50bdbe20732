/*
 * Passes each purchase event on to its listeners, and first announces the no-ads change when a
 * successful product contains it, so those listeners run after that announcement.
 */
#include "game/monetization/purchases/IAPEventChannel.h"

#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

void IAPEventChannel::InvokeEvent(IAPEventData data) {
  using Common::NoAdsChecker;
  // With ads already off the announcement is skipped, while the purchase event still goes out.
  if (data.EventType == IAPEventType::Success && data.IAPDataHolderBase && data.IAPDataHolderBase->containsNoAds &&
      !NoAdsChecker::isNoAds)
    Common::NoAdsStatusChangeEventChannel::Invoke();
  OnIAPEventHappened(data);
}

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
