/*
 * Measures idle time from the last touch and sends a request through the interstitial channel when
 * it exceeds the configured limit. Activate arms the check once the SDK is ready, unless the
 * player owns no-ads, and starts the idle time afresh.
 */
#include "game/monetization/framework/NoTouchInterstitialRequester.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/monetization/framework/OnSdkReadyEvent.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

using Common::OnSdkReadyEvent;

void NoTouchInterstitialRequester::Awake() {
  OnSdkReadyEvent::OnReady.Add(this, &NoTouchInterstitialRequester::Activate);
  _config = engine::Resources::Load<InterstitialConfig>(InterstitialConfig::kPath);
}

void NoTouchInterstitialRequester::OnDestroy() {
  OnSdkReadyEvent::OnReady.Remove(this, &NoTouchInterstitialRequester::Activate);
}

void NoTouchInterstitialRequester::Activate(bool isNoAds) {
  if (isNoAds) return;
  IsActive = true;
  LastTouchTime = engine::Time::time();
}

void NoTouchInterstitialRequester::Update() {
  const float now = engine::Time::time();
  if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) LastTouchTime = now;
  if (!IsActive || !_config || !_config->UseNoTouch) return;
  // With a limit of 30 and the last touch at 100, the request goes out on the first frame after
  // 130.
  if (!(now - LastTouchTime > _config->AndroidNoTouchCooldown)) return;
  InterstitialData data;
  data.OverrideTimer = true;
  data.interstitialName = kNoTouch;
  InterstitialRequestEventChannel::InvokeEvent(data);
  // Counts as a touch whether or not an ad was shown; otherwise the request would repeat every
  // frame.
  LastTouchTime = now;
}

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
