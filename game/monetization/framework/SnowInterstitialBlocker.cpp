/*
 * The routine begun in Start ends without a further step, so the one status this blocker sends is
 * the false from OnDestroy.
 */
#include "game/monetization/framework/SnowInterstitialBlocker.h"

#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "platform/Platform.h"

namespace DefaultNamespace {

using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel;

void SnowInterstitialBlocker::Start() { StartRoutine(WaitForSdk()); }

engine::Routine SnowInterstitialBlocker::WaitForSdk() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
}

void SnowInterstitialBlocker::OnDestroy() { InterstitialBlockerStatusChangeEventChannel::Invoke(this, false); }

}  // namespace DefaultNamespace
