/*
 * Reads the publisher's no-ads answer only when its ready callback runs, then passes it on through
 * OnSdkReadyEvent, so listeners get the state as of that moment.
 */
#include "game/monetization/framework/MonetizationInitializer.h"

#include "engine/core/GameObject.h"
#include "game/monetization/framework/OnSdkReadyEvent.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::Common {

void MonetizationInitializer::Awake() {
  platform::Publisher().AddReadyListener([this] { OnSdkReady(); }, this);
  engine::DontDestroyOnLoad(gameObject());
}

void MonetizationInitializer::OnSdkReady() { OnSdkReadyEvent::InvokeReady(platform::Publisher().IsNoAds()); }

}  // namespace MorvestaFramework::Monetization::Common
