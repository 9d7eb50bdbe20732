/*
 * Checks that achievement values are read from PlayerPrefs once, then served from a cache that
 * each save writes through to the store. The integer counters share one table and run through the
 * same steps, while the list of opened achievements is a string and is checked beside them. The
 * first test covers the cache within a run, the second what carries over to the next run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "game/core/CastleSave.h"
#include "game/core/ExtraBlockTotalSave.h"
#include "game/core/GateMultiplierSave.h"
#include "game/core/MaxCollInBonusSave.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/OldAchievementsLoadedSave.h"
#include "game/core/OpenedAchievementSave.h"
#include "game/core/PassedBridgeSave.h"
#include "game/core/ReviveCountSave.h"
#include "game/core/SkipLevelCountSave.h"
#include "game/core/StartWithExtraBlockSave.h"
#include "game/core/TotalPlayedTimeSave.h"
#include "game/core/TotalUnlockedColorSave.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/core/UnlockNewCollectibleSave.h"

using engine::PlayerPrefs;
using namespace Achievement::Saves;

namespace {
// The save classes are used through static functions, so this wraps them in callables that one
// loop can go through.
struct Counter {
  const char* key;
  const char* address;
  std::function<int()> get;
  std::function<void(int)> save;
};

// The key is written out in the table instead of taken from C::address. A changed address then
// fails the comparison in the test, where in the game it would lose track of values already
// stored.
template <class C>
Counter Of(const char* key) {
  return {key, C::address, [] { return C::GetValue(); }, [](int i) { C::Save(i); }};
}

const Counter kCounters[] = {
    Of<PassedBridgeSave>("PassedBridge"),
    Of<CastleSave>("TotalUnlockedCastle"),
    Of<ExtraBlockTotalSave>("ExtraBlockTotal"),
    Of<GateMultiplierSave>("GateMultiplier"),
    Of<MaxCollInBonusSave>("MaxCollInBonus"),
    Of<MultiplyCoinCountSave>("MultiplyCoinCount"),
    Of<OldAchievementsLoadedSave>("OldLoaded"),
    Of<ReviveCountSave>("ReviveCount"),
    Of<SkipLevelCountSave>("SkipLevelCount"),
    Of<StartWithExtraBlockSave>("StartWith10Blocks"),
    Of<TotalPlayedTimeSave>("TotalPlayedTime"),
    Of<TotalUnlockedColorSave>("TotalUnlockedColor"),
    Of<UnlockNewCharacterSave>("TotalUnlockedCharacter"),
    Of<UnlockNewCollectibleSave>("TotalUnlockedCollectible"),
};
}  // namespace

TEST(AchievementCounters, EachReadsItsKeyOnceThenWritesThroughTheCache) {
  engine::testing::World world;
  for (const Counter& c : kCounters) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(c.address, c.key);
    EXPECT_EQ(c.get(), 0);  // nothing stored
    // Changes the store behind the cache, which the first get() has already filled with 0.
    PlayerPrefs::SetInt(c.key, 40);
    EXPECT_EQ(c.get(), 0);  // the store is not read again
    // Gives 0 + 5 = 5; a second read of the store would make it 45.
    c.save(c.get() + 5);
    EXPECT_EQ(c.get(), 5);
    // The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 5);
  }
  EXPECT_EQ(OpenedAchievementSave::address, std::string("OpenedAchievement"));
  EXPECT_EQ(OpenedAchievementSave::GetValue(), "");
  PlayerPrefs::SetString("OpenedAchievement", "behind the back");
  EXPECT_EQ(OpenedAchievementSave::GetValue(), "");
  OpenedAchievementSave::Save("1,4,7");
  EXPECT_EQ(OpenedAchievementSave::GetValue(), "1,4,7");
  EXPECT_EQ(PlayerPrefs::GetString("OpenedAchievement"), "1,4,7");
}

TEST(AchievementCounters, ANewRunReadsWhatThePreviousOneSaved) {
  engine::testing::World world;
  // Stored before the first read, so the caches must be empty here even when the test above ran in
  // the same process.
  for (const Counter& c : kCounters) PlayerPrefs::SetInt(c.key, 7);
  PlayerPrefs::SetString("OpenedAchievement", "2");
  for (const Counter& c : kCounters) EXPECT_EQ(c.get(), 7) << c.key;
  EXPECT_EQ(OpenedAchievementSave::GetValue(), "2");
  for (const Counter& c : kCounters) c.save(c.get() + 1);
  OpenedAchievementSave::Save("2,3");
  world.Step();
  // Starts the next run, where the saved 7 + 1 = 8 has to come back for each counter.
  world.Restart();
  for (const Counter& c : kCounters) EXPECT_EQ(c.get(), 8) << c.key;
  EXPECT_EQ(OpenedAchievementSave::GetValue(), "2,3");
}
