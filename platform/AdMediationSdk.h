#pragma once
#include <string>

#include "engine/core/Event.h"

namespace platform {

// What the network says about a loaded ad.
struct AdInfo {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
};

// The placement a reward was earned in.
struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

enum class BannerSize { Banner, Large, Rectangle, Adaptive };
enum class BannerPosition { Top, Bottom };

// The ad-mediation SDK: interstitials, rewarded videos and the banner. Show
// requests are answered by events on later frames, on the main thread.
class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  virtual bool IsInterstitialReady() = 0;
  // Loads one when none is ready or loading; answers with OnInterstitialLoaded
  // or OnInterstitialLoadFailed.
  virtual void LoadInterstitial() = 0;
  // Opened, then closed; or show-failed, also when none is loaded.
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  // Opened, rewarded (when watched to the end) and closed; or show-failed.
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  // A loaded banner is shown only when asked to.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void OnApplicationPause(bool paused) = 0;

  // Raised by the implementation.
  engine::Event<> OnInterstitialLoaded;
  engine::Event<const std::string&> OnInterstitialLoadFailed;  // error
  engine::Event<> OnInterstitialOpened;
  engine::Event<> OnInterstitialClosed;
  engine::Event<const std::string&> OnInterstitialShowFailed;  // error

  engine::Event<> OnRewardedVideoOpened;
  engine::Event<> OnRewardedVideoClosed;
  engine::Event<const AdPlacement&> OnRewardedVideoRewarded;
  engine::Event<const std::string&> OnRewardedVideoShowFailed;  // error
  engine::Event<bool> OnRewardedVideoAvailabilityChanged;
  // Raised with the availability change: ad information (nullptr when the
  // network gave none), or unavailable.
  engine::Event<const AdInfo*> OnRewardedVideoAdAvailable;
  engine::Event<> OnRewardedVideoAdUnavailable;

  engine::Event<> OnBannerLoaded;
  engine::Event<const std::string&> OnBannerLoadFailed;  // error
};

}  // namespace platform
