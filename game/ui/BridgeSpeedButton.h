#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace platform {
struct AdInfo;
}  // namespace platform

// The start screen's speed upgrade: a saved level from 1 to 15
// ("SpeedUpgrade"), raised by rewarded videos; each level costs more videos
// ("UpgradeRVCounter" counts those watched toward the next).
class BridgeSpeedButton : public engine::Behaviour {
 public:
  enum class UsageType { Diamond = 0, Rewarded = 1 };

  static constexpr const char* kLevelKey = "SpeedUpgrade";
  static constexpr const char* kCounterKey = "UpgradeRVCounter";
  static constexpr const char* kPlacement = "Unlock_Item_In_Shop";
  static constexpr int kMaxLevel = 15;

  UsageType type = UsageType::Rewarded;
  int upgradeLevel = 1;
  int boostRVCounter = 0;
  int upgradeCost = 0;
  engine::Ref<engine::Button> speedUpgradeButton;
  engine::Ref<engine::Text> boostLevelText;
  engine::Ref<engine::Text> rvText;
  engine::Ref<engine::Text> boostDiamondText;
  engine::Ref<engine::Text> maxText;
  engine::Ref<engine::GameObject> rvObj, diamondObj;
  engine::Ref<engine::GameObject> diamondRvReadyObj, diamondLoadingObj;
  engine::Ref<engine::Text> cashText;

  // The stored level and counter.
  static int StoredLevel();
  static int StoredCounter();
  // Videos needed for the next level at the stored level.
  static int UpgradeRVLimit();

  void SpeedUpgradeButton();
  // One watched video; a video that ends at the top level counts for nothing.
  void BoostUnlockedWithRV();
  void HandleButtonSpecs();
  void ToggleRVButton(bool ready);
  void UpdateCashText();
  bool IsMax() const { return upgradeLevel >= kMaxLevel; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState();
  void EnterMaxState();
  void OnAvailable(const platform::AdInfo* info);
  void OnUnavailable();
  engine::EventToken available_, unavailable_;
};
