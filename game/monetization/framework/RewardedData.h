#pragma once
#include <functional>
#include <string>

namespace MorvestaFramework::Monetization::Ads::Rewarded {

// One rewarded-video request: the placement and what watching it pays.
struct RewardedData {
  std::string RewardedPlacementName;
  std::function<void()> OnRvEndSuccessfully;
};

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
