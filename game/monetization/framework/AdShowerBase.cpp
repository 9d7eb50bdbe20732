/*
 * Ties a shower to the ready signal from Awake to OnDestroy; an override of either must call the
 * base to keep the pair matched.
 */
#include "game/monetization/framework/AdShowerBase.h"

#include "game/monetization/framework/OnSdkReadyEvent.h"

namespace MorvestaFramework::Monetization::Ads {

using Common::OnSdkReadyEvent;

void AdShowerBase::Awake() { OnSdkReadyEvent::OnReady.Add(this, &AdShowerBase::OnSDKReady); }

void AdShowerBase::OnDestroy() { OnSdkReadyEvent::OnReady.Remove(this, &AdShowerBase::OnSDKReady); }

}  // namespace MorvestaFramework::Monetization::Ads
