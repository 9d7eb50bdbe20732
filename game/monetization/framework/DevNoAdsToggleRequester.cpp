/*
 * Keeps the stored flag, the toggle and the debug no-ads signal in step: the saved value is
 * announced once after start, and each flip is saved, then announced.
 */
#include "game/monetization/framework/DevNoAdsToggleRequester.h"

#include "engine/core/PlayerPrefs.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"

namespace MorvestaFramework::Monetization::Ads {

using Common::NoAdsStatusChangeEventChannel;

bool DevNoAdsToggleRequester::IsDebugNoAds() { return engine::PlayerPrefs::GetInt(kKey, 0) == 1; }

void DevNoAdsToggleRequester::Start() { StartRoutine(Init()); }

engine::Routine DevNoAdsToggleRequester::Init() {
  // The one-frame wait gives listeners that subscribe in their own Start time to be in place.
  co_await engine::NextFrame();
  const bool on = IsDebugNoAds();
  NoAdsStatusChangeEventChannel::InvokeDebug(on);
  if (auto* t = toggle.get()) {
    // Set without notifying, so that showing the stored value does not save and announce it again.
    t->SetIsOnWithoutNotify(on);
    t->onValueChanged.Add(this, &DevNoAdsToggleRequester::OnToggleChanged);
  }
}

void DevNoAdsToggleRequester::OnToggleChanged(bool on) {
  engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
  NoAdsStatusChangeEventChannel::InvokeDebug(on);
}

void DevNoAdsToggleRequester::OnDestroy() {
  if (auto* t = toggle.get()) t->onValueChanged.Remove(this, &DevNoAdsToggleRequester::OnToggleChanged);
}

}  // namespace MorvestaFramework::Monetization::Ads
