#pragma once
#include <deque>
#include <string>

#include "platform/AdMediationSdk.h"

namespace platform {

enum class InterstitialOutcome { Shown, ShowFailed };
enum class RewardedOutcome {
  Rewarded,    // opened, rewarded, closed
  ClosedEarly, // opened, closed: no reward
  LateReward,  // opened, closed, then rewarded a frame later
  ShowFailed,
};

// The ad-mediation SDK run locally: a simulated ad stays open for a set time
// of real time (ads run while the game's time scale is 0). Settings:
//   platform.ads.adSeconds            1.0; real seconds an ad stays open
//   platform.ads.loadFrames           30; frames to load an ad (and to reload a rewarded video)
//   platform.ads.interstitialReady    true; an interstitial is loaded at start
//   platform.ads.interstitialFill     true; loads succeed
//   platform.ads.interstitialOutcome  "shown" | "show-failed"
//   platform.ads.rewardedAvailable    true; a rewarded video is available at start
//   platform.ads.rewardedFill         true; a rewarded video comes back after each show
//   platform.ads.rewardedOutcome      "rewarded" | "closed-early" | "late-reward" | "show-failed"
//   platform.ads.rewardName / rewardAmount   "Reward" / 1, carried by the reward placement
//   platform.ads.bannerFill           true
// The start-up values are read when the stand-in is first used; the rest when used.
class LocalAdMediation final : public AdMediationSdk {
 public:
  LocalAdMediation();

  bool IsInterstitialReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(const std::string& placement) override;
  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void OnApplicationPause(bool paused) override;

  // Scripting, for tests. Availability changes land on the next frame, with
  // their events, as a network answer would.
  void SetRewardedAvailable(bool available, bool withAdInfo = true);
  void SetInterstitialReady(bool ready);
  // Outcomes of the next shows, in order; when none is queued the setting decides.
  void QueueInterstitialOutcome(InterstitialOutcome outcome);
  void QueueRewardedOutcome(RewardedOutcome outcome);

  bool IsShowing() const { return showing_; }
  bool BannerLoaded() const { return bannerLoaded_; }
  bool BannerVisible() const { return bannerLoaded_ && bannerWanted_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  bool IsPaused() const { return paused_; }

 private:
  void FailInterstitial(const std::string& error);
  void FailRewarded(const std::string& error);
  void ChangeRewardedAvailability(bool available, bool withAdInfo);
  void Reward(const std::string& placement);
  void CloseRewarded();
  InterstitialOutcome NextInterstitialOutcome();
  RewardedOutcome NextRewardedOutcome();

  bool interstitialLoaded_ = false;
  bool interstitialLoading_ = false;
  bool rewardedAvailable_ = false;
  bool showing_ = false;
  bool bannerLoaded_ = false;
  bool bannerWanted_ = false;
  int bannerGeneration_ = 0;  // a destroyed banner's pending load is dropped
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  bool paused_ = false;
  std::deque<InterstitialOutcome> interstitialQueue_;
  std::deque<RewardedOutcome> rewardedQueue_;
};

}  // namespace platform
