/*
 * Feeds one static flag from two events: the ready event overwrites it with either value, while
 * the status change can only set it to true.
 */
#include "game/monetization/framework/NoAdsChecker.h"

#include "engine/core/PlayerPrefs.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"
#include "game/monetization/framework/OnSdkReadyEvent.h"

namespace MorvestaFramework::Monetization::Common {

void NoAdsChecker::Awake() {
  OnSdkReadyEvent::OnReady.Add(this, &NoAdsChecker::OnReady);
  NoAdsStatusChangeEventChannel::OnNoAdsStatusChange.Add(this, &NoAdsChecker::OnNoAdsStatusChange);
}

void NoAdsChecker::OnReady(bool noAds) { isNoAds = noAds; }

void NoAdsChecker::OnNoAdsStatusChange() {
  isNoAds = true;
  // Only this path is stored; the SDK's answer in OnReady is not.
  engine::PlayerPrefs::SetInt(kNoAdsWithoutSsKey, 1);
}

}  // namespace MorvestaFramework::Monetization::Common
