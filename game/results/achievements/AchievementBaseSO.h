#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace Achievement {

// One tier of one achievement. Each subclass knows one counter of the game and
// the test that completes the tier; the driver (AchievementUnlocker) calls
// Initialize when the tier becomes active and CheckIsCompleated every frame.
// Counters a subclass keeps in memory last for the run (the asset is shared
// for the whole run); the stored ones are the Achievement::Saves counters.
struct AchievementBaseSO : engine::DataAsset {
  enum class RewardType { Coin = 0, Key = 1 };
  enum class AchievementType {
    FinishTime,
    KnockEnemy,
    KnockOutEnemy,
    ExtraBlock,
    Revive,
    FinishAs,
    Character,
    Collectible,
    Color,
    StartWithExtra,
    OpenUpChest,
    MultiplyCoin,
    SkipLvl,
    Empty,
    PassMultipliersInOneLevel,
    PassMultipliersTotal,
    FinishWithExtraTotal,
    FinishWithExtraAndUnderTime,
    TotalPlayTime,
    PassBridgeInOneLevel,
    PassBridgeTotal,
    PlayTheme,
    CollectCoinBonusLevel,
  };
  struct AchievementReward {
    RewardType Type = RewardType::Coin;
    int amount = 0;
  };

  std::string title;
  std::string description;
  int tier = 1;
  int maxTier = 1;
  int requiredCount = 0;
  bool inGameAchievements = false;
  bool gameEndAchievements = false;
  bool progresUi = false;
  // The achievement's id on the platform service, and the key stored once
  // the tier is completed. Never contains '-': it separates the stored keys.
  std::string playServivecesKey;
  std::string LocalizationKey;
  std::string gameCenterKey;
  RewardType rewardType = RewardType::Coin;
  int rewardCoinAmount = 0;
  int rewardCoinAmountAb1 = 0;
  int rewardCoinAmountAb2 = 0;
  AchievementType achievementType = AchievementType::Empty;

  ~AchievementBaseSO() override;

  virtual void Initialize() = 0;
  virtual bool CheckIsCompleated() = 0;
  virtual float GetProgressPercentage() = 0;
  virtual float GetProgress() = 0;

  AchievementReward Reward() const;
  int ABCoinAmount() const;
  bool IsCompleated() const { return _progressDone; }
  void SetIsCompleated(bool v) { _progressDone = v; }
  void OnStart() { _progressDone = false; }
  const std::string& GetKey() const { return playServivecesKey; }
  // The stored "AchievementType<n>" has reached maxTier.
  bool AchievementCheckCompletelyDone() const;
  int FailCount() const;
  void SetFailCount(int v) const;

  static const char* TypeName(AchievementType t);
  // Parses a type name; false when it is not one.
  static bool ParseType(std::string_view name, AchievementType& out);

  void FromJson(const engine::JsonReader& r) override;

 protected:
  // Subscribes for the asset's lifetime: the handler is removed when the
  // asset goes away, so a dropped asset is never called.
  template <class... Args>
  void Subscribe(engine::Event<Args...>& e, std::type_identity_t<std::function<void(Args...)>> handler) {
    auto token = e.Add(std::move(handler));
    unsubscribers_.push_back([&e, token] { e.Remove(token); });
  }
  // Extra fields of a subclass.
  virtual void ReadExtra(const engine::JsonReader&) {}

  bool _progressDone = false;

 private:
  std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace Achievement
