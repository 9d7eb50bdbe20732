/*
 * Takes each interstitial request through a fixed chain of checks and runs the caller's
 * continuation at the matching moment. A request that passes goes from Request through Show to the
 * SDK, whose closed or failed event leads back to RunPendingCallback. _lastTime and _cooldown form
 * one shared clock: ad events, rewarded videos and outside callers restart it, Request tests the
 * cooldown against it, and the MidLevel routine holds its own limit against _lastTime. adPending_
 * ties the single stored continuation to the single show in progress.
 */
#include "game/monetization/framework/InterstitialShower.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/framework/AdCanvasHandler.h"
#include "game/monetization/framework/DevNoAdsToggleRequester.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/monetization/framework/InterstitialVisibilityChangeEventChannel.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"
#include "game/monetization/framework/RewardedVisibilityChangeEventChannel.h"
#include "platform/Journal.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

using Common::NoAdsStatusChangeEventChannel;
using Rewarded::RewardedVisibilityChangeEventChannel;

namespace {
float Now() { return engine::Time::time(); }

// What became of a request, for the journal.
void Journal(const std::string& placement, const char* outcome) {
  platform::Journal::Append("monetization", "interstitial-request", {{"placement", placement}, {"outcome", outcome}});
}

// Request has already run a continuation flagged isBeforeInterstitial, so calling this on an exit
// path cannot run it a second time.
void RunAfter(const InterstitialCallbackData& callback) {
  if (!callback.isBeforeInterstitial && callback.OnInterstitialClose) callback.OnInterstitialClose();
}
}  // namespace

// In group 2 "StartButton" is dropped while "NoTouch" passes; in group 3 only "NoTouch" passes;
// other groups drop nothing.
bool InterstitialShower::IsDroppedByFireGroup(const std::string& placement) {
  const int g = Kvh::Save::SaveSystem::FireAbGroup();
  return (g == 3 && placement != "NoTouch") || (g == 2 && placement == "StartButton");
}

void InterstitialShower::Awake() {
  AdShowerBase::Awake();
  _isDebugNoAds = DevNoAdsToggleRequester::IsDebugNoAds();
  InterstitialRequestEventChannel::OnRequest.Add(this, &InterstitialShower::Request);
  InterstitialBlockerStatusChangeEventChannel::OnBlockerStatusChange.Add(this, &InterstitialShower::AddOrRemoveBlocker);
  RewardedVisibilityChangeEventChannel::OnRewardedVisibilityChange.Add(this, &InterstitialShower::SetTimerAfterRV);
  NoAdsStatusChangeEventChannel::OnNoAdsStatusChange.Add(this, &InterstitialShower::OnNoAdsStatusChange);
  NoAdsStatusChangeEventChannel::DebugNoAdsChange.Add(this, &InterstitialShower::OnDebugNoAdsChange);

  try {
    _config = engine::Resources::Load<InterstitialConfig>(InterstitialConfig::kPath);
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string("InterstitialShower: ") + e.what());
  }
  // Without its timings the shower still hands every continuation back.
  if (!_config) {
    engine::Log::Error("InterstitialShower: no data asset '" + std::string(InterstitialConfig::kPath) +
                       "'; interstitials follow an empty config");
    // After this _config is not null, which the ad event handlers, SetTimerAfterRV and MidLevel
    // rely on when they read it unchecked.
    _config = std::make_shared<InterstitialConfig>();
  }
  _cooldown = _config->DefaultAndroidCooldown;
  _blockers.clear();
  // The routine idles until OnSDKReady sets IsInitialized, so it can be started before the SDK is
  // up.
  StartRoutine(MidLevel());
  AdCanvasHandler::countdownTime = static_cast<float>(_config->CountdownTime);
}

void InterstitialShower::OnNoAdsStatusChange() {
  // Ends the mid-level routine for good, since only Awake starts it. A show already handed to the
  // SDK keeps its pending continuation, which still runs when the ad closes or fails.
  StopAllRoutines();
  AdCanvasHandler::CloseAd();
  _isNoAds = true;
}

void InterstitialShower::OnDebugNoAdsChange(bool debugNoAds) { _isDebugNoAds = debugNoAds; }

void InterstitialShower::OnSDKReady(bool isNoAds) {
  _isNoAds = isNoAds;
  IsInitialized = true;
  auto& ads = platform::Ads();
  ads.OnInterstitialShowFailed.Add(this, &InterstitialShower::OnInterstitialShowFailed);
  ads.OnInterstitialOpened.Add(this, &InterstitialShower::OnInterstitialOpened);
  ads.OnInterstitialClosed.Add(this, &InterstitialShower::OnInterstitialClosed);
  // Preloads the first ad; later loads follow a closed or failed show.
  if (!isNoAds) LoadInterstitial();
}

void InterstitialShower::Request(InterstitialData data) {
  const InterstitialCallbackData callback = data.InterstitialCallbackData;
  const std::string& placement = data.interstitialName;
  // Runs ahead of every check, so even a request that the fire group then drops has had its
  // before-ad continuation run.
  if (callback.isBeforeInterstitial && callback.OnInterstitialClose) callback.OnInterstitialClose();

  if (IsDroppedByFireGroup(placement)) {
    Journal(placement, "dropped");
    return;
  }
  // One ad at a time, and its continuation stays its own: a request made
  // while another ad is on its way cannot be shown, so it goes on at once.
  if (adPending_) {
    Journal(placement, "busy");
    RunAfter(callback);
    return;
  }
  if (IsNoAds()) {
    Journal(placement, "no-ads");
    RunAfter(callback);
    return;
  }
  if (!data.NoNeedToCheckIsThereInterstitial && !IsInterstitialAvailable()) {
    Journal(placement, "not-ready");
    RunAfter(callback);
    return;
  }
  // When this returns true, the request is already journaled and its caller resumed.
  if (CheckBlockers(placement, callback)) return;
  // The comparison is strict: with a cooldown of 30 and the last reset at 100, a request at 130 is
  // refused and one just after it passes. OverrideTimer skips this check alone; the ones above
  // still apply.
  if (data.OverrideTimer || Now() - _lastTime > _cooldown) {
    Journal(placement, "shown");
    Show(data);
    return;
  }
  Journal(placement, "cooldown");
  RunAfter(callback);
}

bool InterstitialShower::CheckBlockers(const std::string& placement, const InterstitialCallbackData& callback) {
  if (_blockers.empty()) return false;
  Journal(placement, "blocked");
  RunAfter(callback);
  return true;
}

void InterstitialShower::Show(const InterstitialData& data) {
  // The pending state is stored before the SDK call, so an event raised from within
  // ShowInterstitial would already find it.
  _callbackData = data.InterstitialCallbackData;
  adPending_ = true;
  pendingPlacement_ = data.interstitialName;
  platform::Ads().ShowInterstitial(data.interstitialName);
}

void InterstitialShower::RunPendingCallback() {
  if (!adPending_) return;  // show-failed and closed both reported for one show
  // The pending state is emptied before the continuation runs. A continuation that makes a new
  // request is then not turned away as busy, and what that request stores is not wiped afterwards.
  InterstitialCallbackData callback = std::exchange(_callbackData, {});
  adPending_ = false;
  platform::Journal::Append("monetization", "interstitial-callback", {{"placement", pendingPlacement_}});
  RunAfter(callback);
}

void InterstitialShower::OnInterstitialOpened() {
  InterstitialVisibilityChangeEventChannel::InvokeEvent(true);
  // Puts the default back after a rewarded video or SetTimer has set another cooldown.
  _cooldown = _config->DefaultAndroidCooldown;
  _lastTime = Now();
}

void InterstitialShower::OnInterstitialClosed() {
  // The continuation runs before listeners hear that the ad is gone and before the timer restarts,
  // so a request it makes is measured from the last reset, normally the ad's opening.
  RunPendingCallback();
  InterstitialVisibilityChangeEventChannel::InvokeEvent(false);
  _cooldown = _config->DefaultAndroidCooldown;
  // Restarted on closing as well as on opening, so the time spent watching the ad does not use up
  // the cooldown.
  _lastTime = Now();
  LoadInterstitial();
}

// Unlike a close, a failed show leaves the timer as it was and sends no visibility change.
void InterstitialShower::OnInterstitialShowFailed(const std::string&) {
  RunPendingCallback();
  LoadInterstitial();
}

// Adds are not counted: a blocker added twice is gone after one removal, and removing an unknown
// one does nothing.
void InterstitialShower::AddOrRemoveBlocker(IInterstitialBlocker* blocker, bool status) {
  auto it = std::find(_blockers.begin(), _blockers.end(), blocker);
  if (status && it == _blockers.end()) _blockers.push_back(blocker);
  if (!status && it != _blockers.end()) _blockers.erase(it);
}

// The argument is ignored, so a rewarded video's opening and its closing both restart the wait
// with the after-reward cooldown.
void InterstitialShower::SetTimerAfterRV(bool) {
  _cooldown = _config->AfterRvAndroidCooldown;
  _lastTime = Now();
  AdCanvasHandler::CloseAd();
}

void InterstitialShower::SetTimer(float newCooldown) {
  _cooldown = newCooldown;
  _lastTime = Now();
}

void InterstitialShower::ResetTimer() { _lastTime = Now(); }

float InterstitialShower::GetDeltaTimeFromLastInterstitial() const { return Now() - _lastTime; }

bool InterstitialShower::IsInterstitialAvailable() { return platform::Ads().IsInterstitialReady(); }

void InterstitialShower::LoadInterstitial() {
  if (!platform::Ads().IsInterstitialReady()) platform::Ads().LoadInterstitial();
}

engine::Routine InterstitialShower::MidLevel() {
  while (true) {
    while (!IsInitialized || (_config->UseCountdownUI && AdCanvasHandler::working)) co_await engine::NextFrame();
    co_await engine::Wait(0.5f);
    // Read again on each pass, so a changed group takes effect here. The test below ends the whole
    // routine, not just this pass.
    const int g = Kvh::Save::SaveSystem::FireAbGroup();
    // Group 3 would drop "MidLvl" after announcing it: no countdown that
    // never ends in an ad.
    if (IsNoAds() || g == 1 || g == 2 || IsDroppedByFireGroup(kMidLvl)) co_return;

    // With the countdown UI and a limit of 60, the gate opens once more than 55 seconds have
    // passed since the last reset; without the UI, after more than 60.
    const float lead = _config->UseCountdownUI ? 5.f : 0.f;
    if (!(Now() - _lastTime > _config->AndroidMaxTimeWithoutInterstitial - lead) || !counterCanWork) continue;
    InterstitialData data;
    // With the countdown UI, readiness is checked before the countdown starts, so Request does not
    // ask again when it ends.
    data.NoNeedToCheckIsThereInterstitial = _config->UseCountdownUI;
    // The routine has applied its own time limit above, so the shared cooldown is bypassed.
    data.OverrideTimer = true;
    data.interstitialName = kMidLvl;
    if (!_config->UseCountdownUI) {
      Request(data);
      continue;
    }
    // A countdown that a blocker would close at once is not started at all.
    if (!IsInterstitialAvailable() || !_blockers.empty() || adPending_) continue;
    // Until the next reset the elapsed time equals the whole game clock, so the time gate above
    // stays open if this countdown is closed without an ad.
    _lastTime = 0;
    // The callbacks outlive this pass of the loop. Going through a Ref lets them find out that the
    // shower is gone, where a captured raw pointer would dangle.
    engine::Ref<InterstitialShower> self(this);
    AdCanvasHandler::ShowAd(
        [self] {
          // Covers a blocker registered after the countdown began.
          if (auto* s = self.get(); s && !s->_blockers.empty()) AdCanvasHandler::CloseAd();
        },
        [self, data] {
          if (auto* s = self.get()) s->Request(data);
        });
  }
}

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
