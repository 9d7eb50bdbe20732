/*
 * Puts out-of-range and wrongly typed values into the preferences store and checks that the game
 * still reads something it can use. Tests write the SQLite file directly and then restart the
 * world, so the values arrive the way a saved game does. Tables pair each key with its reader and
 * with the result expected for each bad value, including whether one warning is logged. The later
 * tests boot the real scenes on such a store and play on for a few seconds.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <array>
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>

#include "GameFlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"
#include "game/core/CastleSave.h"
#include "game/core/ExtraBlockTotalSave.h"
#include "game/core/FPSCounter.h"
#include "game/core/GameManager.h"
#include "game/core/GateMultiplierSave.h"
#include "game/core/MaxCollInBonusSave.h"
#include "game/core/MoneyManager.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/OldAchievementsLoadedSave.h"
#include "game/core/OpenedAchievementSave.h"
#include "game/core/PassedBridgeSave.h"
#include "game/core/PlayerData.h"
#include "game/core/ReviveCountSave.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SkipLevelCountSave.h"
#include "game/core/StartWithExtraBlockSave.h"
#include "game/core/TotalPlayedTimeSave.h"
#include "game/core/TotalUnlockedColorSave.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/core/UnlockNewCollectibleSave.h"
#include "game/ui/LevelValueTest.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;
using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;
using namespace Achievement::Saves;

namespace {
constexpr int kMaxLevel = SavedRange::kMaxLevel;

// The file's path also appears in the warnings, so it serves both for writing the store and for
// finding messages about it.
std::string StoreOf(const engine::testing::World& world) { return world.dataDir() + "/prefs.sqlite"; }

// Replaces what the store file holds by `rows` (key, SQL literal), as a hand
// with a database tool would, behind the running game's back.
void WriteStore(const std::string& file, const std::vector<std::pair<std::string, std::string>>& rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Deleting and inserting in one transaction means the store holds either the old rows or exactly
  // the new ones.
  std::string sql = "BEGIN; DELETE FROM prefs;";
  // The value goes in without added quotes, so the caller chooses its SQL type: 7 is a number, '7'
  // is text.
  for (const auto& [key, value] : rows) sql += "INSERT INTO prefs(key, value) VALUES('" + key + "', " + value + ");";
  sql += "COMMIT;";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

int WarningsAbout(const std::string& key, const std::string& file) {
  // Counts instead of only finding, so a warning repeated at each read is noticed. The quotes
  // around the key keep 'level' from matching 'levelAttemt0'.
  int n = 0;
  for (const auto& line : Log::Lines())
    if (line.level == LogLevel::Warning && line.text.find("'" + key + "' in " + file) != std::string::npos) ++n;
  return n;
}

// The value a reader gives, and whether the read had to say something.
struct Use {
  // With the default below, a bare {0} in the tables means that 0 is returned and a warning is
  // logged.
  int value;
  bool said = true;
};
// For a stored value that is fine as it is: returned unchanged, without a warning.
Use Quiet(int v) { return {v, false}; }

// What a hostile hand may leave in the file, as SQL literals.
constexpr std::array<const char*, 7> kHostile = {"-2147483648", "-1", "2147483647", "1099511627776",
                                                 "'12'",        "9e999", "NULL"};
using Uses = std::array<Use, kHostile.size()>;

// Columns as in kHostile, by what the game can use.
const Uses kCounter = {{{0}, {0}, Quiet(INT_MAX), {INT_MAX}, {0}, {0}, {0}}};
// -1 is a legal level and passes quietly. Numbers that are too large are cut to the maximum, while
// anything else below the range or of the wrong type becomes 0.
const Uses kLevel = {{{0}, Quiet(-1), {kMaxLevel}, {kMaxLevel}, {0}, {0}, {0}}};
// A choice is not cut to the nearest bound: 1099511627776 does not fit an int and gives 0, where a
// counter would give INT_MAX.
const Uses kChoice = {{{0}, {0}, Quiet(INT_MAX), {0}, {0}, {0}, {0}}};
// A flag is on only for exactly 1, and none of the hostile values is that.
const Uses kFlagOff = {{{0}, {0}, {0}, {0}, {0}, {0}, {0}}};
// -1 means unset here, so it is both a legal stored value and the fallback for the rest.
const Uses kUnsetTier = {{{-1}, Quiet(-1), {-1}, {-1}, {-1}, {-1}, {-1}}};
// Numbers outside the range go to the nearest bound, but a value that is no usable number gives
// 500, the starting balance, instead of 0.
const Uses kCash = {{{0}, {0}, Quiet(INT_MAX), {INT_MAX}, {500}, {500}, {500}}};

struct Reader {
  const char* key;
  // Goes through the game's own getter, so the test covers what the game sees and not just the raw
  // store.
  std::function<int()> read;
  // One expected result per entry of kHostile, in the same order.
  Uses uses;
};

int Flag(bool b) { return b ? 1 : 0; }

// The level number the end label shows, less the saved level's + 1.
int NextStageShown() {
  auto* obj = engine::GameObject::Create("label");
  auto* label = obj->AddComponent<LevelValueTest>();
  label->UpdateEndLvlText();
  // Only the label's text is visible, so the saved part is worked back from it: with level 0 and a
  // saved -1 the label reads 0, and 0 - 0 - 1 = -1.
  return std::stoi(label->LevelNumber) - SaveSystem::Level() - 1;
}

// The attempt key ends in 0 because Check stores no level beside it, so the saved level is 0. Keys
// that share a table of expected results share the same rules for bad values.
std::vector<Reader> Readers() {
  return {
      {"level", SaveSystem::Level, kLevel},
      {"levelAttemt0", SaveSystem::LevelAttempt, kCounter},
      {"RwWatchCount", SaveSystem::FireAbRwCounter, kCounter},
      {"fireRvGroup", SaveSystem::FireAbGroup, kChoice},
      {"bonus", SaveSystem::Bonus, kCounter},
      {"lasCastleCompletionLevel", SaveSystem::LasCastleCompletionLevel, kLevel},
      {"totalCoinSpent", SaveSystem::TotalCoinSpent, kCounter},
      {"totalCoinEarn", SaveSystem::TotalCoinEarn, kCounter},
      {"totalCollectedCollectible", SaveSystem::TotalCollectedCollectible, kCounter},
      {"totalCompletedCastle", SaveSystem::TotalCompletedCastle, kCounter},
      {"playerDaySession", SaveSystem::PlayerDaySession, kCounter},
      {"snowPrgress", SaveSystem::SnowProgress, kCounter},
      {"carouselLvl", SaveSystem::CarouselLvl, kCounter},
      {"IsDebug", [] { return Flag(SaveSystem::IsDebug()); }, kFlagOff},
      {"restoreIAP", [] { return Flag(SaveSystem::RestoreIAP()); }, kFlagOff},
      {"ABOverride", [] { return Flag(SaveSystem::ABOverride()); }, kFlagOff},
      {"IAP", SaveSystem::IAP_AB, kChoice},
      {"snowRetest_ab", SaveSystem::SnowRetest, kChoice},
      {"Visual", SaveSystem::CollectiblePatern, kChoice},
      {"NewUi_AB", SaveSystem::NewUiAB, kChoice},
      {"snowRolling_ab", SaveSystem::SnowRolling, kChoice},
      {"TicketAB", SaveSystem::TicketAb, kChoice},
      {"SnowRaceAB", SaveSystem::SnowRace, kChoice},
      {"lastKeyTookLevelIndex", SaveSystem::LastKeyTookLevelIndex, kLevel},
      {"UrpChoice", SaveSystem::AdaptiveUrpAssetChoice, kUnsetTier},
      {"lastPromptIndex", SaveSystem::LastPromptIndex, kLevel},
      {"Cash", MoneyManager::GetCash, kCash},
      {"KillSwitch", Kvh::Core::GameManager::killSwitch, kUnsetTier},
      {"FPS", FPSCounter::FPS, kChoice},
      {"ColorSaveSelected",
       [] { return Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Color); },
       kChoice},
      {"NextStageLVL", NextStageShown, kLevel},
      {"TotalUnlockedCastle", CastleSave::GetValue, kCounter},
      {"ExtraBlockTotal", ExtraBlockTotalSave::GetValue, kCounter},
      {"GateMultiplier", GateMultiplierSave::GetValue, kCounter},
      {"MaxCollInBonus", MaxCollInBonusSave::GetValue, kCounter},
      {"MultiplyCoinCount", MultiplyCoinCountSave::GetValue, kCounter},
      {"OldLoaded", OldAchievementsLoadedSave::GetValue, kCounter},
      {"PassedBridge", PassedBridgeSave::GetValue, kCounter},
      {"ReviveCount", ReviveCountSave::GetValue, kCounter},
      {"SkipLevelCount", SkipLevelCountSave::GetValue, kCounter},
      {"StartWith10Blocks", StartWithExtraBlockSave::GetValue, kCounter},
      {"TotalPlayedTime", TotalPlayedTimeSave::GetValue, kCounter},
      {"TotalUnlockedColor", TotalUnlockedColorSave::GetValue, kCounter},
      {"TotalUnlockedCharacter", UnlockNewCharacterSave::GetValue, kCounter},
      {"TotalUnlockedCollectible", UnlockNewCollectibleSave::GetValue, kCounter},
  };
}

struct SavedValuesTest : ::testing::Test {
  engine::testing::World world;

  // Restarts the game on a store holding `stored` under the reader's key,
  // with the debug override on so the A/B keys are read from the store, then
  // reads twice.
  void Check(const Reader& r, const std::string& stored, const Use& use) {
    SCOPED_TRACE(std::string(r.key) + " = " + stored);
    // The value is an SQL literal, as WriteStore expects.
    std::vector<std::pair<std::string, std::string>> rows{{r.key, stored}};
    // Skips the flag that is itself under test, so its stored value is not joined by a second row.
    // For ABOverride, IsDebug is still set to 1, without which the stored value would not matter.
    for (const char* debug : {"IsDebug", "ABOverride"})
      if (r.key != std::string(debug)) rows.emplace_back(debug, "1");
    WriteStore(StoreOf(world), rows);
    // The file was changed from outside, so the game must load it anew. The count below also
    // relies on the log starting empty after a restart.
    world.Restart();
    EXPECT_EQ(r.read(), use.value);
    // The second read must give the same value and add no second warning.
    EXPECT_EQ(r.read(), use.value);
    EXPECT_EQ(WarningsAbout(r.key, StoreOf(world)), use.said ? 1 : 0) << "one message naming the key and the file";
  }
};
}  // namespace

TEST_F(SavedValuesTest, EveryReadKeyGivesAValueTheGameCanUse) {
  // Every reader meets every hostile value, each on a freshly written store.
  for (const Reader& r : Readers())
    for (size_t i = 0; i < kHostile.size(); ++i) Check(r, kHostile[i], r.uses[i]);
}

// The bounds themselves are sound; one step past them is not.
TEST_F(SavedValuesTest, BoundsAreKeptAndOneStepPastThemIsNot) {
  const std::vector<Reader> all = Readers();
  // Returns a copy of the reader for a key.
  auto of = [&](std::string_view key) {
    for (const Reader& r : all)
      if (r.key == key) return r;
    // A key missing from the table stops the test, so a misspelt case cannot pass unnoticed.
    throw std::runtime_error("no reader for " + std::string(key));
  };
  const struct {
    const char* key;
    // A plain int, since this test is about ranges; wrong types are covered by the hostile values.
    int stored;
    Use use;
  } cases[] = {
      {"level", kMaxLevel, Quiet(kMaxLevel)},  {"level", kMaxLevel + 1, {kMaxLevel}},
      {"level", -2, {0}},                      {"level", 0, Quiet(0)},
      {"UrpChoice", 2, Quiet(2)},              {"UrpChoice", 3, {-1}},
      {"UrpChoice", -2, {-1}},                 {"KillSwitch", 1, Quiet(1)},
      {"KillSwitch", 2, {-1}},                 {"KillSwitch", -2, {-1}},
      {"IsDebug", 1, Quiet(1)},                {"IsDebug", 2, {0}},
      {"SnowRaceAB", 2, Quiet(2)},
      {"NextStageLVL", kMaxLevel + 1, {kMaxLevel}}, {"Cash", 0, Quiet(0)},
      {"Cash", -1, {0}},
  };
  // The case brings its own expected result, and the reader's table for hostile values is not used
  // here.
  for (const auto& c : cases) Check(of(c.key), std::to_string(c.stored), c.use);
}

TEST_F(SavedValuesTest, SavedTextThatIsNotTextReadsAsNone) {
  // Both keys should hold text, so a stored number counts as damage and reads as an empty string.
  for (const char* key : {"OpenedAchievement", "Day1StartTime"}) {
    SCOPED_TRACE(key);
    WriteStore(StoreOf(world), {{key, "5"}});
    world.Restart();
    EXPECT_EQ(SavedRange::String(key), "");
    EXPECT_EQ(WarningsAbout(key, StoreOf(world)), 1);
  }
  // An SQL blob literal, a third type beside number and text. It is read through the game's own
  // getter, which must report it just once as well.
  WriteStore(StoreOf(world), {{"OpenedAchievement", "x'01'"}});
  world.Restart();
  EXPECT_EQ(OpenedAchievementSave::GetValue(), "");
  EXPECT_EQ(WarningsAbout("OpenedAchievement", StoreOf(world)), 1);
}

// Adding must stop at the ends of the range, because signed overflow is undefined in C++. INT_MAX
// - 5 plus INT_MAX stays at INT_MAX, and 3 - 5 = -2 becomes 0.
TEST_F(SavedValuesTest, SavedCountersSaturateInsteadOfOverflowing) {
  const struct {
    const char* what;
    const char* key;
    // A legal value at or near a bound, so loading it causes no warning of its own.
    int start;
    // A single change through the game's setter that would carry the value past its bound.
    std::function<void()> change;
    std::function<int()> read;
    int expected;
  } cases[] = {
      {"spent at the top", "totalCoinSpent", INT_MAX, [] { SaveSystem::SetTotalCoinSpent(1); },
       SaveSystem::TotalCoinSpent, INT_MAX},
      {"earned past the top", "totalCoinEarn", INT_MAX - 5, [] { SaveSystem::SetTotalCoinEarn(INT_MAX); },
       SaveSystem::TotalCoinEarn, INT_MAX},
      {"earned taken below 0", "totalCoinEarn", 5, [] { SaveSystem::SetTotalCoinEarn(INT_MIN); },
       SaveSystem::TotalCoinEarn, 0},
      {"bridges at the top", "PassedBridge", INT_MAX, [] { PassedBridgeSave::Add(1); }, PassedBridgeSave::GetValue,
       INT_MAX},
      {"extra blocks below 0", "ExtraBlockTotal", 3, [] { ExtraBlockTotalSave::Add(-5); },
       ExtraBlockTotalSave::GetValue, 0},
      {"level won at the cap", "level", kMaxLevel, [] { SaveSystem::SetLevel(SaveSystem::Level() + 1); },
       SaveSystem::Level, kMaxLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStore(StoreOf(world), {{c.key, std::to_string(c.start)}});
    world.Restart();
    c.change();
    EXPECT_EQ(c.read(), c.expected);
    world.Restart();  // and so it is stored
    EXPECT_EQ(c.read(), c.expected);
    // No warning after the second restart means that the limited value itself was written, not an
    // excessive one that the read then had to cut.
    EXPECT_EQ(WarningsAbout(c.key, StoreOf(world)), 0);
  }
}

// The real boot scene on a hostile store: the run goes on into a level.
struct HostileBootTest : GameFlowTest {
  // The order matters: the rows must be in the file before the restart loads it, and the boot
  // scene must then read them.
  void BootOn(const std::vector<std::pair<std::string, std::string>>& rows) {
    WriteStore(world.dataDir() + "/prefs.sqlite", rows);
    Restart();
    ASSERT_TRUE(Boot());
  }
};

TEST_F(HostileBootTest, AHostileLevelStillLoadsALevelWithSmallRecords) {
  const struct {
    const char* stored;
    // The level the game should work with after reading the stored value.
    int level;
    // The scene the boot should end in; for the cut level it is computed, so it follows kMaxLevel.
    int scene;
  } cases[] = {
      {"-3", 0, 1},                                                    // once the boot scene, for ever
      {"-2147483648", 0, 1},
      {"2147483647", kMaxLevel, Kvh::Core::GameManager::LevelScene(kMaxLevel)},
      {"'7'", 0, 1},
      {"9e999", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    BootOn({{"level", c.stored}});
    // A level that fell back to 0 leads to scene 1, the first theme's, so the boot scene is left
    // behind.
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), c.scene);
    EXPECT_EQ(SaveSystem::Level(), c.level);
    ASSERT_TRUE(PlayerData::instance);
    // The records hold one entry per level, so an uncut 2147483647 would ask for over two billion
    // of them.
    EXPECT_EQ(PlayerData::instance->brickCount.size(), static_cast<size_t>(c.level));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "PlayerPrefs: saved 'level' in " + world.dataDir() + "/prefs.sqlite"));
    Kvh::Core::GameManager::StartGame();
    world.StepSeconds(2.f);
    // Reaching a level is not enough: the game must start and still be running two seconds later.
    EXPECT_EQ(Gm()->gameState, GameStateMods::InGame);
  }
}

TEST_F(HostileBootTest, EveryKeyHostileAtOnceStillPlays) {
  // One value far below, one at the top of int and one that is text, each given to all keys
  // together.
  for (const char* stored : {"-2147483648", "2147483647", "'x'"}) {
    SCOPED_TRACE(stored);
    std::vector<std::pair<std::string, std::string>> rows;
    // IsDebug is among these keys and is never exactly 1 here, so the A/B reads use the remote
    // values in this test.
    for (const Reader& r : Readers()) rows.emplace_back(r.key, stored);
    // Further keys that the reader table does not cover; here they only have to leave the game
    // playable.
    for (const char* key : {"SnowTheme", "RollingProgress", "SnowRestart", "SnowThemeActive", "SnowABSnow0",
                            "bridgeType", "lava", "straight", "StartWithCastleReward", "StartWith25",
                            "VibrationOn", "SoundOn", "CollectibleSaveSelected", "CharacterSaveSelected", "FirstInstall",
                            "Day1Player", "Day1StartTime", "OpenedAchievement"})
      rows.emplace_back(key, stored);
    BootOn(rows);
    // Scene 0 is the boot scene, so anything above it means the game moved on.
    EXPECT_GT(engine::SceneManager::ActiveIndex(), 0);
    ASSERT_TRUE(PlayerData::instance);
    // Only an upper bound, as the level read differs with the stored value: the maximum for
    // 2147483647, 0 for the other two.
    EXPECT_LE(PlayerData::instance->brickCount.size(), static_cast<size_t>(kMaxLevel));
    Kvh::Core::GameManager::StartGame();
    world.StepSeconds(5.f);
    EXPECT_EQ(Gm()->gameState, GameStateMods::InGame);
    // These keys reject all three values, so one warning is due on every pass. A counter, by
    // contrast, accepts 2147483647 quietly. One warning also shows that repeated reads during play
    // do not repeat it.
    for (const char* key : {"level", "UrpChoice", "KillSwitch"})
      EXPECT_EQ(WarningsAbout(key, world.dataDir() + "/prefs.sqlite"), 1) << key;
  }
}

// Every theme number has a scene (the table ends in a catch-all), so only the
// type is checked.
TEST_F(HostileBootTest, AHostileSnowThemeStillPicksAScene) {
  const struct {
    // Two values of the wrong type and two whole numbers too large for an int, one of them
    // negative.
    const char* stored;
    // The wrong types lead to scene 1, while both oversized numbers end in the catch-all's scene
    // 9.
    int scene;
  } cases[] = {{"'3'", 1}, {"9e999", 1}, {"1099511627776", 9}, {"-1099511627776", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    BootOn({{"SnowTheme", c.stored}});
    // IsDebug is not stored here, so SnowRolling reads this remote value. It has to be set before
    // LoadNextScene picks the scene.
    platform::local::Publisher().SetRemoteValue("snowRolling_ab", 3);
    Kvh::Core::GameManager::LoadNextScene();
    // The active scene is compared only after a frame has passed since the load was requested.
    world.Step();
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), c.scene);
    // A number too large for an int is reported just like a wrong type, although it still leads to
    // a scene.
    EXPECT_EQ(WarningsAbout("SnowTheme", world.dataDir() + "/prefs.sqlite"), 1);
  }
}
