/*
 * Maps each progress value, flag and A/B choice to a preference key. Local reads go through
 * SavedRange, while most integer setters store their argument as given and leave the check to the
 * next read; SetLevel and the two coin totals bound it on writing. Some results depend on other
 * keys: the attempt counter and the castle default follow the saved level, and the A/B values
 * follow the debug flags.
 */
#include "game/core/SaveSystem.h"

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "game/core/SavedRange.h"
#include "platform/Platform.h"

namespace Kvh::Save {
namespace {
using engine::PlayerPrefs;

// def stands in for an unset key: 0 unless the caller passes another, as the castle level and the
// render tier do.
int Get(std::string_view key, const SavedRange::Range& range, int def = 0) { return SavedRange::Int(key, def, range); }
int Count(const char* key) { return Get(key, SavedRange::kCount); }
void Put(const char* key, int v) { PlayerPrefs::SetInt(key, v); }
bool GetFlag(const char* key) { return SavedRange::Flag(key); }
void PutFlag(const char* key, bool v) { PlayerPrefs::SetInt(key, v ? 1 : 0); }
}  // namespace

int SaveSystem::Level() { return Get("level", SavedRange::kLevel); }
// Past the cap the level stays at it: levels beyond have no play records.
void SaveSystem::SetLevel(int v) {
  // Clamped to the same range Level() reads with, so the stored level reads back unchanged.
  Put("level", std::clamp(v, SavedRange::kLevel.min, SavedRange::kLevel.max));
}

// At level 4 the key is "levelAttemt4". Calling SetLevel first therefore switches to another
// counter. The spelling is part of the saved data: a changed key would no longer find the old
// counts.
int SaveSystem::LevelAttempt() { return Get("levelAttemt" + std::to_string(Level()), SavedRange::kCount); }
void SaveSystem::SetLevelAttempt(int v) { PlayerPrefs::SetInt("levelAttemt" + std::to_string(Level()), v); }

int SaveSystem::FireAbRwCounter() { return Count("RwWatchCount"); }
void SaveSystem::SetFireAbRwCounter(int v) { Put("RwWatchCount", v); }
int SaveSystem::FireAbGroup() { return Get("fireRvGroup", SavedRange::kChoice); }
void SaveSystem::SetFireAbGroup(int v) { Put("fireRvGroup", v); }
int SaveSystem::Bonus() { return Count("bonus"); }
void SaveSystem::SetBonus(int v) { Put("bonus", v); }

// Until a value is stored, the result moves along with Level() at each call.
int SaveSystem::LasCastleCompletionLevel() { return Get("lasCastleCompletionLevel", SavedRange::kLevel, Level()); }
void SaveSystem::SetLasCastleCompletionLevel(int v) { Put("lasCastleCompletionLevel", v); }

int SaveSystem::TotalCoinSpent() { return Count("totalCoinSpent"); }
// Reads the old total and adds to it: 100 stored and an amount of 30 store 130. Calling it with a
// total would count the earlier coins twice.
void SaveSystem::SetTotalCoinSpent(int amount) {
  Put("totalCoinSpent", SavedRange::Add(TotalCoinSpent(), amount, SavedRange::kCount));
}
int SaveSystem::TotalCoinEarn() { return Count("totalCoinEarn"); }
void SaveSystem::SetTotalCoinEarn(int amount) {
  Put("totalCoinEarn", SavedRange::Add(TotalCoinEarn(), amount, SavedRange::kCount));
}

int SaveSystem::TotalCollectedCollectible() { return Count("totalCollectedCollectible"); }
void SaveSystem::SetTotalCollectedCollectible(int v) { Put("totalCollectedCollectible", v); }
int SaveSystem::TotalCompletedCastle() { return Count("totalCompletedCastle"); }
void SaveSystem::SetTotalCompletedCastle(int v) { Put("totalCompletedCastle", v); }
int SaveSystem::PlayerDaySession() { return Count("playerDaySession"); }
void SaveSystem::SetPlayerDaySession(int v) { Put("playerDaySession", v); }
// The key is spelled differently from the method; getter and setter must keep using the same
// string.
int SaveSystem::SnowProgress() { return Count("snowPrgress"); }
void SaveSystem::SetSnowProgress(int v) { Put("snowPrgress", v); }
int SaveSystem::CarouselLvl() { return Count("carouselLvl"); }
void SaveSystem::SetCarouselLvl(int v) { Put("carouselLvl", v); }

bool SaveSystem::IsDebug() { return GetFlag("IsDebug"); }
void SaveSystem::SetIsDebug(bool v) { PutFlag("IsDebug", v); }

// One key name serves both sources. A value written by a setter while the override is off is
// stored, but shows only once the override is on.
int SaveSystem::AbValue(const std::string& key, bool overrideOn) {
  if (overrideOn) return Get(key, SavedRange::kChoice);
  return platform::Publisher().GetRemoteInt(key, 0);
}

// The flag is read again at each call, so switching IsDebug changes the source at once.
int SaveSystem::IAP_AB() { return AbValue("IAP", IsDebug()); }
void SaveSystem::SetIAP_AB(int v) { Put("IAP", v); }
int SaveSystem::SnowRetest() { return AbValue("snowRetest_ab", IsDebug()); }
void SaveSystem::SetSnowRetest(int v) { Put("snowRetest_ab", v); }
int SaveSystem::CollectiblePatern() { return AbValue("Visual", IsDebug()); }
void SaveSystem::SetCollectiblePatern(int v) { Put("Visual", v); }
int SaveSystem::NewUiAB() { return AbValue("NewUi_AB", IsDebug()); }
void SaveSystem::SetNewUiAB(int v) { Put("NewUi_AB", v); }
int SaveSystem::SnowRolling() { return AbValue("snowRolling_ab", IsDebug()); }
void SaveSystem::SetSnowRolling(int v) { Put("snowRolling_ab", v); }
// Needs both flags, since ABOverride() includes IsDebug; with IsDebug alone the remote value is
// used.
int SaveSystem::TicketAb() { return AbValue("TicketAB", ABOverride()); }
void SaveSystem::SetTicketAb(int v) { Put("TicketAB", v); }

int SaveSystem::SnowRace() { return Get("SnowRaceAB", SavedRange::kChoice); }
void SaveSystem::SetSnowRace(int v) { Put("SnowRaceAB", v); }
int SaveSystem::LastKeyTookLevelIndex() { return Get("lastKeyTookLevelIndex", SavedRange::kLevel); }
void SaveSystem::SetLastKeyTookLevelIndex(int v) { Put("lastKeyTookLevelIndex", v); }
int SaveSystem::AdaptiveUrpAssetChoice() { return Get("UrpChoice", SavedRange::kRenderTier, -1); }
void SaveSystem::SetAdaptiveUrpAssetChoice(int v) { Put("UrpChoice", v); }
int SaveSystem::LastPromptIndex() { return Get("lastPromptIndex", SavedRange::kLevel); }
void SaveSystem::SetLastPromptIndex(int v) { Put("lastPromptIndex", v); }
bool SaveSystem::RestoreIAP() { return GetFlag("restoreIAP"); }
void SaveSystem::SetRestoreIAP(bool v) { PutFlag("restoreIAP", v); }
// The stored flag outlives IsDebug: turning IsDebug off only masks it, and turning it on again
// brings the override back.
bool SaveSystem::ABOverride() { return GetFlag("ABOverride") && IsDebug(); }
void SaveSystem::SetABOverride(bool v) { PutFlag("ABOverride", v); }

// Three levels per theme and nine themes make a cycle of 27: level 26 gives 8 - 0 = 8, level 27
// gives 9 - 9 = 0, and level 30 gives 10 - 9 = 1. The 3 must match PlayLoopForEachTheme() and the
// 3 in CurrentLevelIndexInTheme.
int SaveSystem::ThemeOf(int level) { return level / 3 - 9 * (level / 27); }
int SaveSystem::CurrentThemeIndex() { return ThemeOf(Level()); }
// Position within the theme, 0 to 2: level 7 is index 1 of theme 2.
int SaveSystem::CurrentLevelIndexInTheme() { return Level() % 3; }
int SaveSystem::CurrentThemeIndexUpToDesiredLevel(int level) { return ThemeOf(level); }

}  // namespace Kvh::Save
