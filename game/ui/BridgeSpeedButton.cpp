/*
 * Shows the speed upgrade from its stored level and video counter, and asks for a rewarded video
 * when the button is pressed. A finished video goes through CountVideo, which changes the stored
 * values, and ShowState then redraws from them. Ad availability arrives separately, by events held
 * from OnEnable to OnDisable, and switches only the loading and ready marks.
 */
#include "game/ui/BridgeSpeedButton.h"

#include <algorithm>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/core/SavedRange.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "platform/AdMediationSdk.h"
#include "platform/Platform.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (auto* o = g.get()) o->SetActive(on);
}
void Write(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (auto* text = t.get()) text->SetText(s);
}

// Applies one watched video to the stored values; false when the level is
// already at the top.
bool CountVideo() {
  const int level = BridgeSpeedButton::StoredLevel();
  if (level >= BridgeSpeedButton::kMaxLevel) return false;
  // The limit is read before the level is raised, so it is the price of the step being paid for.
  // At level 7 it is 2: the first video stores counter 1, the second stores level 8 and counter 0.
  const int limit = BridgeSpeedButton::UpgradeRVLimit();
  const int counter = BridgeSpeedButton::StoredCounter() + 1;
  if (counter < limit) {
    engine::PlayerPrefs::SetInt(BridgeSpeedButton::kCounterKey, counter);
  } else {
    // Level and counter change together; a counter left over would count toward the next level
    // too.
    engine::PlayerPrefs::SetInt(BridgeSpeedButton::kLevelKey, level + 1);
    engine::PlayerPrefs::SetInt(BridgeSpeedButton::kCounterKey, 0);
  }
  engine::PlayerPrefs::Save();
  return true;
}
}  // namespace

int BridgeSpeedButton::StoredLevel() {
  // A level above the top is clamped: nothing beyond it exists.
  const int level = Kvh::Save::SavedRange::Int(kLevelKey, 1, Kvh::Save::SavedRange::kChoice);
  return std::clamp(level, 1, kMaxLevel);
}

int BridgeSpeedButton::StoredCounter() {
  return Kvh::Save::SavedRange::Int(kCounterKey, 0, Kvh::Save::SavedRange::kCount);
}

// The price rises by one video every five levels: levels 1 to 4 need one, 5 to 9 two, 10 to 14
// three.
int BridgeSpeedButton::UpgradeRVLimit() {
  const int level = StoredLevel();
  if (level < 5) return 1;
  if (level < 10) return 2;
  if (level < 15) return 3;
  if (level < 20) return 4;
  if (level < 25) return 5;
  return 6;
}

void BridgeSpeedButton::Awake() {
  // Asks for the present state, since the events subscribed in OnEnable tell only of later
  // changes.
  ToggleRVButton(platform::Ads().IsRewardedVideoAvailable());
  ShowState();
}

void BridgeSpeedButton::OnEnable() {
  auto& ads = platform::Ads();
  available_ = ads.OnRewardedVideoAdAvailable.Add(this, [this](const platform::AdInfo* info) { OnAvailable(info); });
  unavailable_ = ads.OnRewardedVideoAdUnavailable.Add(this, [this] { OnUnavailable(); });
  ShowState();
}

void BridgeSpeedButton::OnDisable() {
  auto& ads = platform::Ads();
  if (available_) ads.OnRewardedVideoAdAvailable.Remove(available_);
  if (unavailable_) ads.OnRewardedVideoAdUnavailable.Remove(unavailable_);
  // Cleared tokens keep a second OnDisable from removing the same subscriptions again.
  available_ = {};
  unavailable_ = {};
}

void BridgeSpeedButton::ShowState() {
  // Must come first: IsMax and the diamond price both read upgradeLevel, not the stored value.
  upgradeLevel = StoredLevel();
  Write(boostLevelText, std::to_string(upgradeLevel));
  if (IsMax())
    EnterMaxState();
  else
    HandleButtonSpecs();
}

void BridgeSpeedButton::EnterMaxState() {
  if (auto* b = speedUpgradeButton.get()) b->SetInteractable(false);
  if (auto* t = maxText.get()) t->gameObject()->SetActive(true);
  Show(diamondObj, false);
  Show(rvObj, false);
}

void BridgeSpeedButton::HandleButtonSpecs() {
  if (type == UsageType::Rewarded) {
    Show(rvObj, true);
    Show(diamondObj, false);
    // The counter is read afresh, so the text always shows progress as stored, such as "1/2" at
    // level 7.
    boostRVCounter = StoredCounter();
    Write(rvText, std::to_string(boostRVCounter) + "/" + std::to_string(UpgradeRVLimit()));
  } else {
    Show(diamondObj, true);
    Show(rvObj, false);
    // Level 3 costs 3 * 10 + 5 = 35.
    upgradeCost = upgradeLevel * 10 + 5;
    Write(boostDiamondText, std::to_string(upgradeCost));
  }
}

void BridgeSpeedButton::SpeedUpgradeButton() {
  if (IsMax()) return;
  if (type == UsageType::Rewarded) {
    // A Ref instead of the bare pointer, because the callback can run after this component is
    // gone.
    engine::Ref<BridgeSpeedButton> self(this);
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kPlacement, [self] {
      // The video counts even when the screen went while it played.
      if (auto* b = self.get())
        b->BoostUnlockedWithRV();
      else
        CountVideo();
    });
  }
  Write(boostLevelText, std::to_string(upgradeLevel));
  engine::PlayerPrefs::SetInt(kLevelKey, upgradeLevel);
  HandleButtonSpecs();
}

void BridgeSpeedButton::BoostUnlockedWithRV() {
  if (!CountVideo()) return;
  ShowState();
}

void BridgeSpeedButton::ToggleRVButton(bool ready) {
  Show(diamondLoadingObj, !ready);
  Show(diamondRvReadyObj, ready);
}

// An event without ad info counts as not ready.
void BridgeSpeedButton::OnAvailable(const platform::AdInfo* info) { ToggleRVButton(info != nullptr); }

void BridgeSpeedButton::OnUnavailable() { ToggleRVButton(false); }

void BridgeSpeedButton::UpdateCashText() { Write(cashText, std::to_string(MoneyManager::GetCash())); }
