/*
 * Fills the config from JSON and checks ranges on the way, so bad content is reported against its
 * own field at load time instead of showing up later as odd ad timing.
 */
#include "game/monetization/framework/InterstitialConfig.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

namespace {
// Negative or non-finite times would make a cooldown that never ends or never holds.
float Seconds(const engine::JsonReader& r, const char* field) {
  const float v = r.Get<float>(field);
  // Written as a negated range test because NaN fails every comparison and is caught this way; v <
  // 0 || v >= 1e9f would let it through. 0 passes.
  if (!(v >= 0.f && v < 1e9f)) r.Child(field).Fail("expected seconds (0 or more)");
  return v;
}
}  // namespace

void InterstitialConfig::FromJson(const engine::JsonReader& r) {
  UseCountdownUI = r.Get<bool>("UseCountdownUI");
  UseNoTouch = r.Get<bool>("UseNoTouch");
  CountdownTime = r.Get<int>("CountdownTime");
  // The countdown overlay divides by its duration and shows two digits, which rules out 0 and 100.
  if (CountdownTime < 1 || CountdownTime > 99) r.Child("CountdownTime").Fail("expected 1 to 99 seconds");
  DefaultAndroidCooldown = Seconds(r, "DefaultAndroidCooldown");
  DefaultIosCooldown = Seconds(r, "DefaultIosCooldown");
  AfterRvAndroidCooldown = Seconds(r, "AfterRvAndroidCooldown");
  AfterRvIosCooldown = Seconds(r, "AfterRvIosCooldown");
  AndroidMaxTimeWithoutInterstitial = Seconds(r, "AndroidMaxTimeWithoutInterstitial");
  IosMaxTimeWithoutInterstitial = Seconds(r, "IosMaxTimeWithoutInterstitial");
  AndroidNoTouchCooldown = Seconds(r, "AndroidNoTouchCooldown");
  IosNoTouchCooldown = Seconds(r, "IosNoTouchCooldown");
}

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
