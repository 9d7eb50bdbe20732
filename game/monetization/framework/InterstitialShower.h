#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunReset.h"
#include "game/monetization/framework/AdShowerBase.h"
#include "game/monetization/framework/IInterstitialBlocker.h"
#include "game/monetization/framework/InterstitialConfig.h"
#include "game/monetization/framework/InterstitialData.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// The only component that shows interstitials. Requests arrive on
// InterstitialRequestEventChannel; the shower applies the fire-RV group,
// no-ads, readiness, blockers and the cooldown, and runs each request's
// after-callback exactly once (before the ad, after it, or at once when no
// ad is shown), except for requests the fire-RV group drops. It also asks
// for a mid-level interstitial when none was shown for a configured time.
// It never unsubscribes: it sits on a kept boot object.
class InterstitialShower : public AdShowerBase {
 public:
  std::shared_ptr<InterstitialConfig> _config;
  // The continuation of the ad asked for and not yet closed or failed.
  InterstitialCallbackData _callbackData;
  float _lastTime = 0;  // game clock at the last reset
  float _cooldown = 0;
  std::vector<IInterstitialBlocker*> _blockers;  // no duplicates; only compared
  bool IsInitialized = false;
  bool _isNoAds = false;
  bool _isDebugNoAds = false;
  // Whether the mid-level routine may ask for an interstitial (race, castle map).
  bool counterCanWork = false;

  bool IsNoAds() const { return _isNoAds || _isDebugNoAds; }
  // True from the show asked for until the SDK closes it or fails it.
  bool IsAdPending() const { return adPending_; }

  void OnSDKReady(bool isNoAds) override;
  void Request(InterstitialData data);
  void AddOrRemoveBlocker(IInterstitialBlocker* blocker, bool status);
  void SetTimerAfterRV(bool isVisible);
  void SetTimer(float newCooldown);
  void ResetTimer();
  float GetDeltaTimeFromLastInterstitial() const;
  static bool IsInterstitialAvailable();
  void LoadInterstitial();

  // The fire-RV group's rule, read by callers that must go on when their
  // request is dropped: group 3 drops every placement but "NoTouch", group 2
  // drops "StartButton".
  static bool IsDroppedByFireGroup(const std::string& placement);

  static constexpr const char* kMidLvl = "MidLvl";

 protected:
  void Awake() override;

 private:
  void OnNoAdsStatusChange();
  void OnDebugNoAdsChange(bool debugNoAds);
  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void OnInterstitialShowFailed(const std::string& error);
  // Hands the pending continuation over and runs it, at most once per show.
  void RunPendingCallback();
  // With a blocker registered: goes on at once and says so.
  bool CheckBlockers(const std::string& placement, const InterstitialCallbackData& callback);
  void Show(const InterstitialData& data);
  engine::Routine MidLevel();

  bool adPending_ = false;
  std::string pendingPlacement_;
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
