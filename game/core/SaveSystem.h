#pragma once
#include <string>

namespace Kvh::Save {

// Typed face of the preference store for progress counters, flags and A/B
// values. Nothing is cached: every call reads or writes its key at once, so a
// value written anywhere is seen by the next read everywhere. Every read is
// checked against the key's SavedRange.
class SaveSystem {
 public:
  static constexpr int PlayLoopForEachTheme() { return 3; }

  static int Level();
  // Held within SavedRange::kLevel: past the cap the level stays at it.
  static void SetLevel(int v);
  // Attempts at the saved level; the key follows the level at each call.
  static int LevelAttempt();
  static void SetLevelAttempt(int v);
  static int FireAbRwCounter();
  static void SetFireAbRwCounter(int v);
  static int FireAbGroup();
  static void SetFireAbGroup(int v);
  static int Bonus();
  static void SetBonus(int v);
  // Defaults to the current saved level.
  static int LasCastleCompletionLevel();
  static void SetLasCastleCompletionLevel(int v);
  // Adding setters: the argument is the amount spent or earned, not the total,
  // which stays within 0..INT_MAX.
  static int TotalCoinSpent();
  static void SetTotalCoinSpent(int amount);
  static int TotalCoinEarn();
  static void SetTotalCoinEarn(int amount);
  static int TotalCollectedCollectible();
  static void SetTotalCollectedCollectible(int v);
  static int TotalCompletedCastle();
  static void SetTotalCompletedCastle(int v);
  static int PlayerDaySession();
  static void SetPlayerDaySession(int v);
  static int SnowProgress();
  static void SetSnowProgress(int v);
  static int CarouselLvl();
  static void SetCarouselLvl(int v);
  static bool IsDebug();
  static void SetIsDebug(bool v);

  // A/B values: the remote value, or the local preference while the override
  // is on (IsDebug; ABOverride for TicketAb). Setters write the local value.
  static int IAP_AB();
  static void SetIAP_AB(int v);
  static int SnowRetest();
  static void SetSnowRetest(int v);
  static int CollectiblePatern();
  static void SetCollectiblePatern(int v);
  static int NewUiAB();
  static void SetNewUiAB(int v);
  static int SnowRolling();
  static void SetSnowRolling(int v);
  static int TicketAb();
  static void SetTicketAb(int v);

  // Local preference only, never remote.
  static int SnowRace();
  static void SetSnowRace(int v);
  static int LastKeyTookLevelIndex();
  static void SetLastKeyTookLevelIndex(int v);
  // Render tier 0..2; -1 until chosen.
  static int AdaptiveUrpAssetChoice();
  static void SetAdaptiveUrpAssetChoice(int v);
  static int LastPromptIndex();
  static void SetLastPromptIndex(int v);
  static bool RestoreIAP();
  static void SetRestoreIAP(bool v);
  // True only when "ABOverride" is 1 and IsDebug holds.
  static bool ABOverride();
  static void SetABOverride(bool v);

  static int CurrentThemeIndex();
  static int CurrentLevelIndexInTheme();
  static int CurrentThemeIndexUpToDesiredLevel(int level);
  // i div 3 - 9 * (i div 27), truncating: (i div 3) mod 9 for i >= 0.
  static int ThemeOf(int level);

 private:
  static int AbValue(const std::string& key, bool overrideOn);
};

}  // namespace Kvh::Save
