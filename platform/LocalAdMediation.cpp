/*
 * Simulates ads with timers: a show or load call is journaled at once, and its events are raised
 * later from scheduler callbacks. Interstitials and rewarded videos share showing_, so one ad runs
 * at a time. State is changed and the journal line written before the matching event, so a handler
 * sees the new state and what it journals comes after. The callbacks capture `this`, so the object
 * must outlive them.
 */
#include "platform/LocalAdMediation.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/Journal.h"
#include "platform/Scheduler.h"

namespace platform {
namespace {
constexpr const char* kService = "ads";

const char* Name(BannerSize s) {
  switch (s) {
    case BannerSize::Banner: return "banner";
    case BannerSize::Large: return "large";
    case BannerSize::Rectangle: return "rectangle";
    case BannerSize::Adaptive: return "adaptive";
  }
  return "?";
}

const char* Name(BannerPosition p) { return p == BannerPosition::Top ? "top" : "bottom"; }

// These words go into the journal and are also what NextRewardedOutcome compares the setting with,
// so changing one changes the accepted setting values.
const char* Name(RewardedOutcome o) {
  switch (o) {
    case RewardedOutcome::Rewarded: return "rewarded";
    case RewardedOutcome::ClosedEarly: return "closed-early";
    case RewardedOutcome::LateReward: return "late-reward";
    case RewardedOutcome::ShowFailed: return "show-failed";
  }
  return "?";
}

double AdSeconds() {
  return engine::Settings::GetFloat("platform.ads.adSeconds", 1.f, 0.f, std::numeric_limits<float>::max());
}
int LoadFrames() { return engine::Settings::GetInt("platform.ads.loadFrames", 30, 1, std::numeric_limits<int>::max()); }

AdInfo LocalAdInfo() { return {"local", "rewarded", "local-rewarded"}; }
}  // namespace

// Only the flags start from settings; an ad that is ready from the start raises no loaded or
// available event.
LocalAdMediation::LocalAdMediation()
    : interstitialLoaded_(engine::Settings::GetBool("platform.ads.interstitialReady", true)),
      rewardedAvailable_(engine::Settings::GetBool("platform.ads.rewardedAvailable", true)) {}

// A queued outcome is used once and goes before the setting. An unknown setting value is warned
// about and treated as shown.
InterstitialOutcome LocalAdMediation::NextInterstitialOutcome() {
  if (!interstitialQueue_.empty()) {
    auto o = interstitialQueue_.front();
    interstitialQueue_.pop_front();
    return o;
  }
  auto name = engine::Settings::GetString("platform.ads.interstitialOutcome", "shown");
  if (name == "show-failed") return InterstitialOutcome::ShowFailed;
  if (name != "shown") engine::Log::Warning("platform.ads.interstitialOutcome: unknown outcome '" + name + "'");
  return InterstitialOutcome::Shown;
}

RewardedOutcome LocalAdMediation::NextRewardedOutcome() {
  if (!rewardedQueue_.empty()) {
    auto o = rewardedQueue_.front();
    rewardedQueue_.pop_front();
    return o;
  }
  auto name = engine::Settings::GetString("platform.ads.rewardedOutcome", "rewarded");
  // Tries the word of each outcome in turn; with no match it warns and falls back to Rewarded.
  for (auto o : {RewardedOutcome::Rewarded, RewardedOutcome::ClosedEarly, RewardedOutcome::LateReward,
                 RewardedOutcome::ShowFailed})
    if (name == Name(o)) return o;
  engine::Log::Warning("platform.ads.rewardedOutcome: unknown outcome '" + name + "'");
  return RewardedOutcome::Rewarded;
}

void LocalAdMediation::QueueInterstitialOutcome(InterstitialOutcome outcome) { interstitialQueue_.push_back(outcome); }
void LocalAdMediation::QueueRewardedOutcome(RewardedOutcome outcome) { rewardedQueue_.push_back(outcome); }

// --- interstitial ---

bool LocalAdMediation::IsInterstitialReady() {
  Journal::AppendQuery(kService, "is-interstitial-ready", {{"result", interstitialLoaded_}});
  return interstitialLoaded_;
}

void LocalAdMediation::LoadInterstitial() {
  Journal::Append(kService, "load-interstitial");
  // Calls made while an ad is loaded or loading add only a journal line, so repeated calls lead to
  // one load and one event.
  if (interstitialLoaded_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  Scheduler::AfterFrames(LoadFrames(), [this] {
    // Cleared before the events, so that a handler of the failed load can ask for another at once.
    interstitialLoading_ = false;
    // SetInterstitialReady may have supplied an ad during the wait; its event was raised then and
    // must not come twice.
    if (interstitialLoaded_) return;
    if (!engine::Settings::GetBool("platform.ads.interstitialFill", true)) {
      Journal::Append(kService, "interstitial-load-failed", {{"error", "no fill"}});
      OnInterstitialLoadFailed("no fill");
      return;
    }
    interstitialLoaded_ = true;
    Journal::Append(kService, "interstitial-loaded");
    OnInterstitialLoaded();
  });
}

void LocalAdMediation::SetInterstitialReady(bool ready) {
  Journal::Append(kService, "script-interstitial-ready", {{"ready", ready}});
  Scheduler::AfterFrames(1, [this, ready] {
    // Compared when the change lands, so two requests for the same state raise one event.
    if (ready == interstitialLoaded_) return;
    interstitialLoaded_ = ready;
    if (ready) {
      Journal::Append(kService, "interstitial-loaded");
      OnInterstitialLoaded();
    } else {
      // Losing an interstitial raises no event; the game finds out from IsInterstitialReady or a
      // failed show.
      Journal::Append(kService, "interstitial-expired");
    }
  });
}

// The failure comes a frame later, so ShowInterstitial has returned before the handler runs.
void LocalAdMediation::FailInterstitial(const std::string& error) {
  Scheduler::AfterFrames(1, [this, error] {
    Journal::Append(kService, "interstitial-show-failed", {{"error", error}});
    OnInterstitialShowFailed(error);
  });
}

void LocalAdMediation::ShowInterstitial(const std::string& placement) {
  Journal::Append(kService, "show-interstitial", {{"placement", placement}});
  if (showing_) return FailInterstitial("an ad is already showing");
  if (!interstitialLoaded_) return FailInterstitial("no interstitial loaded");
  interstitialLoaded_ = false;  // a shown ad is used up; the game loads the next
  // Drawn after the two checks above, so a refused show leaves the queue untouched. A show that
  // fails here has used up its ad, and a new one must be loaded.
  if (NextInterstitialOutcome() == InterstitialOutcome::ShowFailed) return FailInterstitial("show failed");
  // Set now and not at the opening a frame later, so a second show in between is refused.
  showing_ = true;
  Scheduler::AfterFrames(1, [this, placement] {
    Journal::Append(kService, "interstitial-opened", {{"placement", placement}});
    OnInterstitialOpened();
    Scheduler::AfterRealtime(AdSeconds(), [this, placement] {
      // Cleared before the closed event, so its handler may show the next ad.
      showing_ = false;
      Journal::Append(kService, "interstitial-closed", {{"placement", placement}});
      OnInterstitialClosed();
    });
  });
}

// --- rewarded ---

bool LocalAdMediation::IsRewardedVideoAvailable() {
  Journal::AppendQuery(kService, "is-rewarded-available", {{"result", rewardedAvailable_}});
  return rewardedAvailable_;
}

void LocalAdMediation::SetRewardedAvailable(bool available, bool withAdInfo) {
  Journal::Append(kService, "script-rewarded-available", {{"available", available}});
  Scheduler::AfterFrames(1, [this, available, withAdInfo] { ChangeRewardedAvailability(available, withAdInfo); });
}

void LocalAdMediation::ChangeRewardedAvailability(bool available, bool withAdInfo) {
  // An unchanged state is silent. This also absorbs the refill after a show when a script has
  // already made a video available.
  if (available == rewardedAvailable_) return;
  rewardedAvailable_ = available;
  Journal::Append(kService, "rewarded-availability-changed", {{"available", available}});
  OnRewardedVideoAvailabilityChanged(available);
  if (available) {
    const AdInfo info = LocalAdInfo();
    Journal::Append(kService, "rewarded-ad-available", {{"adInfo", withAdInfo}});
    // The info lives on this stack frame, so a handler must copy what it wants to keep; without ad
    // info it gets null.
    OnRewardedVideoAdAvailable(withAdInfo ? &info : nullptr);
  } else {
    Journal::Append(kService, "rewarded-ad-unavailable");
    OnRewardedVideoAdUnavailable();
  }
}

void LocalAdMediation::FailRewarded(const std::string& error) {
  Scheduler::AfterFrames(1, [this, error] {
    Journal::Append(kService, "rewarded-show-failed", {{"error", error}});
    OnRewardedVideoShowFailed(error);
  });
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
  Journal::Append(kService, "show-rewarded", {{"placement", placement}});
  if (showing_) return FailRewarded("an ad is already showing");
  if (!rewardedAvailable_) return FailRewarded("no rewarded video available");
  const auto outcome = NextRewardedOutcome();
  // Unlike an interstitial, a video that fails to show stays available, because availability drops
  // only at the opening.
  if (outcome == RewardedOutcome::ShowFailed) return FailRewarded("show failed");
  showing_ = true;
  Scheduler::AfterFrames(1, [this, placement, outcome] {
    Journal::Append(kService, "rewarded-opened", {{"placement", placement}, {"outcome", Name(outcome)}});
    OnRewardedVideoOpened();
    // Opening uses up the video, so the game hears that none is available while this one still
    // runs.
    ChangeRewardedAvailability(false, false);
    Scheduler::AfterRealtime(AdSeconds(), [this, placement, outcome] {
      // Rewarded gives the reward and then closes; LateReward closes and rewards a frame later;
      // ClosedEarly only closes.
      if (outcome == RewardedOutcome::Rewarded) Reward(placement);
      CloseRewarded();
      if (outcome == RewardedOutcome::LateReward) Scheduler::AfterFrames(1, [this, placement] { Reward(placement); });
    });
  });
}

void LocalAdMediation::Reward(const std::string& placement) {
  // Name and amount are read when the reward is given, so a setting changed during the ad still
  // counts.
  const AdPlacement p{placement, engine::Settings::GetString("platform.ads.rewardName", "Reward"),
                      engine::Settings::GetInt("platform.ads.rewardAmount", 1)};
  Journal::Append(kService, "rewarded",
                  {{"placement", p.placementName}, {"rewardName", p.rewardName}, {"rewardAmount", p.rewardAmount}});
  OnRewardedVideoRewarded(p);
}

void LocalAdMediation::CloseRewarded() {
  showing_ = false;
  Journal::Append(kService, "rewarded-closed");
  OnRewardedVideoClosed();
  // The refill wait starts at the close: by default 30 frames later a video is available again.
  // With the fill off, none returns until SetRewardedAvailable is used.
  if (engine::Settings::GetBool("platform.ads.rewardedFill", true))
    Scheduler::AfterFrames(LoadFrames(), [this] { ChangeRewardedAvailability(true, true); });
}

// --- banner ---

void LocalAdMediation::LoadBanner(BannerSize size, BannerPosition position) {
  Journal::Append(kService, "load-banner", {{"size", Name(size)}, {"position", Name(position)}});
  bannerPosition_ = position;
  // Each load takes a new number and its callback acts only if that is still the latest. Two loads
  // in one frame get 1 and 2; the first callback sees 2 and drops out, so one event is raised.
  // DestroyBanner cancels a pending load the same way.
  const int generation = ++bannerGeneration_;
  Scheduler::AfterFrames(1, [this, generation] {
    if (generation != bannerGeneration_) return;
    // A failed load leaves bannerLoaded_ as it was, so a banner loaded earlier stays.
    if (!engine::Settings::GetBool("platform.ads.bannerFill", true)) {
      Journal::Append(kService, "banner-load-failed", {{"error", "no fill"}});
      OnBannerLoadFailed("no fill");
      return;
    }
    bannerLoaded_ = true;
    Journal::Append(kService, "banner-loaded");
    OnBannerLoaded();
  });
}

void LocalAdMediation::DisplayBanner() {
  Journal::Append(kService, "display-banner", {{"loaded", bannerLoaded_}});
  // Only the wish is noted, so this may come before the load ends; the banner counts as visible
  // once it is both loaded and wanted.
  bannerWanted_ = true;
}

void LocalAdMediation::HideBanner() {
  Journal::Append(kService, "hide-banner");
  // The banner stays loaded, so DisplayBanner can bring it back without a new load.
  bannerWanted_ = false;
}

void LocalAdMediation::DestroyBanner() {
  Journal::Append(kService, "destroy-banner");
  ++bannerGeneration_;
  bannerLoaded_ = false;
  bannerWanted_ = false;
}

// Pausing is only recorded here; it does not touch the timers of an ad that is showing.
void LocalAdMediation::OnApplicationPause(bool paused) {
  Journal::Append(kService, "application-pause", {{"paused", paused}});
  paused_ = paused;
}

}  // namespace platform
