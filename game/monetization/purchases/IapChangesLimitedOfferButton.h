#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetization/purchases/IAPBundles.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"
#include "game/monetization/purchases/IAPEventData.h"

// The limited-time offer button: one bundle at a time with a countdown. Every
// two-day period moves the rotation one step through the payer's or the
// non-payer's order list, skipping bundles already bought; the offer pops up
// by itself on chosen levels. Its state lives in the preferences, with the
// deadline in UTC so clock-zone changes do not move it.
class IapChangesLimitedOfferButton : public engine::Behaviour {
 public:
  using Product = MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPDataHolderBase;
  using EventData = MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPEventData;

  static constexpr const char* kFirstInitKey = "FirstInitLimitedTimer";
  static constexpr const char* kTimerKey = "LimitedOfferTimer";
  static constexpr const char* kTimerStageKey = "TimerStage";
  static constexpr const char* kLastIndexKey = "LastLimitedIndex";
  static constexpr const char* kDayOffKey = "DayOff";
  static constexpr const char* kWholePurchasedKey = "isWholePurchased";
  static constexpr const char* kFirstPurchKey = "FirstPurch";
  static constexpr const char* kPopUpLevelKey = "LimitedTimePopUpLvl";
  static constexpr auto kPeriod = std::chrono::hours(48);

  std::vector<std::shared_ptr<engine::Sprite>> bundleSprites;
  std::vector<std::shared_ptr<Product>> IAPDataHolderBase;
  engine::Ref<engine::Image> buttonImage;
  engine::Ref<engine::GameObject> button;
  engine::Ref<IAPBundles> IapBundlesPanel;
  std::vector<int> skinUnlockOrder_nonPayer;
  std::vector<int> skinUnlockOrder_Payer;
  engine::Ref<engine::Text> tmpTimer;
  engine::WallClock::time_point targetDate{};
  bool dayOff = false;
  bool isPayer = false;
  int activeBundleIndex = -1;
  bool IapEventSub = false;
  bool isWholePurchased = false;
  int timerStage = 0;
  std::vector<int> popLvlIndex{2, 10, 30, 50, 70};

  void ButtonClick();
  void ClosePanel();
  // Developer aid: 0 a day, 1 an hour, 2 a minute earlier.
  void Hack(int step);

  int CheckAvailableBundle();
  // Whether the offer pops up by itself on this zero-based saved level.
  bool IsPopUpLevel(int level) const;
  // The countdown for `left` (negative reads as 0): "{0}d {1}h", "{0}h {1}m"
  // or "{0}m {1}s" with its two numbers.
  static std::pair<std::string, std::pair<int, int>> CountdownText(engine::WallClock::duration left);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DayOn();
  void SetTimer();
  void CallLimitedOfferPanel();
  void IncreasedLimitedOfferStage();
  void MoveDeadline(engine::WallClock::duration earlier);
  void ShowButton(bool shown);
  void IAPPurchased(EventData data);
  void WholeIAPPurchased(EventData data);
  void FirsPurchace(EventData data);
  bool started_ = false;
};
