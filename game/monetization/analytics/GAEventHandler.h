#pragma once
#include <string>

// Builds the game's design-event ids for the game-analytics SDK and sends
// them. The ids are the game's analytics vocabulary: every piece, space and
// odd spelling is fixed, dashboards match on them. "Level" + L uses the
// zero-based saved level at the moment of sending.
class GAEventHandler {
 public:
  // With a value.
  static void TimeSpentOnStage(float timeSpent, int stageIndex);
  static void TimeSpentOnLevel(float timeSpent, bool isSuccessful);
  static void CoinsEarnedOnBonusLevel(int coinCount);
  static void CastleDoubleTap(int value);
  static void PlayerCollectedBlockCount(int collectedBlockCount);
  static void PlayerPlacedBlockCount(int placedBlockCount);
  static void StageOnLoss(int stageIndex);
  static void TotalStepCountOnLevel(int stepCount);
  static void LoseType(int loseType);
  static void EndingCoeff(int coeff);
  static void PlayerBlockCountOnWin(int blockCount);

  // Without a value.
  static void AchievementUnlock(const std::string& title);
  static void PurchasedItem(int type, int listIndex);
  static void FireRvAb(const std::string& state);
  static void LanguageSelectEvent(const std::string& lang, bool isFirst);
  static void GateLevelEvent(const std::string& GateLevel, int totalGate, int takenGate);
  static void GateStageEvent(const std::string& GateLevel, const std::string& GateStage, const std::string& GateState,
                             const std::string& GateTaken);
  static void CollectedCollectibleCountOnStage(int lvl, int stage, int amount);
  static void CollectedCollectibleGroundCountOnStage(int lvl, int stage, int collectedAmount, int stoleAmount);
  static void AttemptsBeforeCompletingLevel(int level, int value);
  static void CastleCompleted(const std::string& CastleName, int totalLevel);
  static void CompletedLvlDaily(int day, int totalLevel);
  static void CompletedCastleDaily(int day, int totalCastle);
  static void BalanceStartDay(int day, int balance, int level);
  static void DailySpend(int day, int amount, int level);
  static void DailyEarn(int day, int amount, int level);
  static void TicketPackIAP(const std::string& state, int packAmount);
  static void CoinPackIAP(const std::string& state, int packAmount);

  // Product family: a fixed prefix followed by the purchase state.
  static void NoAdsClick(const std::string& state);
  static void NoAdsPremiumClick(const std::string& state);
  static void NoAdsMagicianBundle(const std::string& state);
  static void NoAdsBatmanBundle(const std::string& state);
  static void NoAdsSquidBundle(const std::string& state);
  static void NoAdsHalloweenBundle(const std::string& state);
  static void NoAdsLegoBundle(const std::string& state);
  static void NoAdsChristmasTwentyOneBundle(const std::string& state);
  static void NoAdsCartoonBundle(const std::string& state);
  static void NoAdsBusinessWomanBundle(const std::string& state);
  static void NoAdsSuperheroBundle(const std::string& state);
  static void NoAdsDiamondBundle(const std::string& state);
  static void AllBundles(const std::string& state);

  // Counted by the player's handler but never sent.
  static void PlayerHitEnemies(int) {}
  static void EnemiesHitPlayer(int) {}
};
