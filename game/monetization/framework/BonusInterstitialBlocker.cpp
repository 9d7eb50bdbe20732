/*
 * Registers itself as a blocker on waking and withdraws on destruction, passing the same pointer
 * both times so the receiver can match the removal to the registration.
 */
#include "game/monetization/framework/BonusInterstitialBlocker.h"

#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"

namespace DefaultNamespace {

using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel;

void BonusInterstitialBlocker::Awake() { InterstitialBlockerStatusChangeEventChannel::Invoke(this, true); }

void BonusInterstitialBlocker::OnDestroy() { InterstitialBlockerStatusChangeEventChannel::Invoke(this, false); }

}  // namespace DefaultNamespace
