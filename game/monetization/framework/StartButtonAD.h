#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/monetization/framework/RewardedStatusShower.h"

// The start button's video badge: hidden in the boss arena (build index 10),
// for a player who owns no-ads, and on the first level; otherwise the start
// text makes room for it.
class StartButtonAD : public engine::Behaviour {
 public:
  engine::Ref<MorvestaFramework::Monetization::Ads::Rewarded::RewardedStatusShower> _rewardedStatusShower;
  engine::Ref<engine::Text> startText;
  bool _needAddTextOffset = false;
  bool _noAds = false;
  glm::vec4 startTextPosition{0.f};  // margins: left, top, right, bottom

  static constexpr int kBossArenaIndex = 10;
  static constexpr float kBadgeRightMargin = 460.f;

 protected:
  void Start() override;

 private:
  void HideBadge();
};
