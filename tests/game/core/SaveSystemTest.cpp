/*
 * Checks the saved game values through SaveSystem's getters and setters against the raw
 * PlayerPrefs keys beneath them. The A/B values have a second source, the local publisher's remote
 * values, and the debug flags decide which of the two a read returns. The fixture gives each test
 * its own World, and tests set the flags or the level before reading, because some keys and
 * sources depend on them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using engine::PlayerPrefs;
using Kvh::Save::SaveSystem;

namespace {
struct SaveSystemTest : ::testing::Test {
  engine::testing::World world;
};

struct AbCase {
  // Names both the local PlayerPrefs entry and the publisher's remote value.
  const char* key;
  std::function<int()> read;
  std::function<void(int)> write;
  bool ticket;  // TicketAB follows ABOverride, the others IsDebug
};

std::vector<AbCase> AbCases() {
  return {
      {"IAP", SaveSystem::IAP_AB, SaveSystem::SetIAP_AB, false},
      {"snowRetest_ab", SaveSystem::SnowRetest, SaveSystem::SetSnowRetest, false},
      {"Visual", SaveSystem::CollectiblePatern, SaveSystem::SetCollectiblePatern, false},
      {"NewUi_AB", SaveSystem::NewUiAB, SaveSystem::SetNewUiAB, false},
      {"snowRolling_ab", SaveSystem::SnowRolling, SaveSystem::SetSnowRolling, false},
      {"TicketAB", SaveSystem::TicketAb, SaveSystem::SetTicketAb, true},
  };
}
}  // namespace

TEST_F(SaveSystemTest, FreshStoreDefaults) {
  EXPECT_EQ(SaveSystem::Level(), 0);
  EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), -1);
  EXPECT_FALSE(SaveSystem::IsDebug());
  EXPECT_FALSE(SaveSystem::ABOverride());
  EXPECT_FALSE(SaveSystem::RestoreIAP());
  for (const auto& c : AbCases()) EXPECT_EQ(c.read(), 0) << c.key;
  SaveSystem::SetLevel(12);
  EXPECT_EQ(SaveSystem::LasCastleCompletionLevel(), 12);  // follows the level until written
  SaveSystem::SetLasCastleCompletionLevel(4);
  // Once written, the castle level stays at 4 while the level moves on to 20.
  SaveSystem::SetLevel(20);
  EXPECT_EQ(SaveSystem::LasCastleCompletionLevel(), 4);
}

TEST_F(SaveSystemTest, FlagsAreTrueOnlyForExactlyOne) {
  // 2 and -1 would count as true in a plain test for non-zero; the flags must reject them.
  for (int stored : {0, 1, 2, -1}) {
    PlayerPrefs::SetInt("IsDebug", stored);
    PlayerPrefs::SetInt("restoreIAP", stored);
    EXPECT_EQ(SaveSystem::IsDebug(), stored == 1) << stored;
    EXPECT_EQ(SaveSystem::RestoreIAP(), stored == 1) << stored;
  }
  SaveSystem::SetIsDebug(true);
  EXPECT_EQ(PlayerPrefs::GetInt("IsDebug"), 1);
  SaveSystem::SetIsDebug(false);
  EXPECT_EQ(PlayerPrefs::GetInt("IsDebug"), 0);
}

// Every A/B key under every combination of IsDebug and ABOverride: the local
// value is read only while the key's own override is on.
TEST_F(SaveSystemTest, AbOverrideMatrix) {
  auto& publisher = platform::local::Publisher();
  for (const auto& c : AbCases()) {
    // Remote 7 and local 3 differ, so the number read back tells which source was used.
    publisher.SetRemoteValue(c.key, 7);
    // The debug flags are still unset here, so this also shows that writing does not depend on
    // them.
    c.write(3);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), 3) << c.key;  // setters always write the local value
  }
  struct Row {
    int isDebug, abOverride;
    // What the getters should make of the stored pair: debugOn needs IsDebug to be exactly 1,
    // ticketOn needs ABOverride as well.
    bool debugOn, ticketOn;
  };
  // The row 0, 1 shows that ABOverride has no effect without IsDebug, and 2, 1 that an IsDebug of
  // 2 switches on neither.
  for (const Row& r : {Row{0, 0, false, false}, Row{0, 1, false, false}, Row{1, 0, true, false},
                       Row{1, 1, true, true}, Row{2, 1, false, false}}) {
    PlayerPrefs::SetInt("IsDebug", r.isDebug);
    PlayerPrefs::SetInt("ABOverride", r.abOverride);
    EXPECT_EQ(SaveSystem::ABOverride(), r.ticketOn);
    for (const auto& c : AbCases()) {
      // With IsDebug 1 and ABOverride 0, TicketAB still gives the remote 7 while the other keys
      // give the local 3.
      const bool local = c.ticket ? r.ticketOn : r.debugOn;
      EXPECT_EQ(c.read(), local ? 3 : 7) << c.key << " IsDebug=" << r.isDebug << " ABOverride=" << r.abOverride;
    }
  }
}

TEST_F(SaveSystemTest, RemoteValueIsReadAgainAtEveryRead) {
  auto& publisher = platform::local::Publisher();
  publisher.SetRemoteValue("snowRolling_ab", 1);
  EXPECT_EQ(SaveSystem::SnowRolling(), 1);
  // A value cached at the first read would still be 1 below.
  publisher.SetRemoteValue("snowRolling_ab", 3);
  EXPECT_EQ(SaveSystem::SnowRolling(), 3);
}

TEST_F(SaveSystemTest, AddingSettersAddTheAmount) {
  SaveSystem::SetTotalCoinSpent(30);
  // The same amount twice tells adding from replacing: 60, not 30.
  SaveSystem::SetTotalCoinSpent(30);
  EXPECT_EQ(SaveSystem::TotalCoinSpent(), 60);
  SaveSystem::SetTotalCoinEarn(100);
  // A negative amount is subtracted: 100 - 25 = 75.
  SaveSystem::SetTotalCoinEarn(-25);
  EXPECT_EQ(SaveSystem::TotalCoinEarn(), 75);
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoinEarn"), 75);
  SaveSystem::SetTotalCollectedCollectible(5);  // a plain setter replaces
  SaveSystem::SetTotalCollectedCollectible(2);
  EXPECT_EQ(SaveSystem::TotalCollectedCollectible(), 2);
}

TEST_F(SaveSystemTest, LevelAttemptKeyFollowsTheSavedLevel) {
  SaveSystem::SetLevel(7);
  SaveSystem::SetLevelAttempt(4);
  // The key is a fixed prefix followed by the saved level, so each level keeps its own count. The
  // spelling is part of the stored key.
  EXPECT_EQ(PlayerPrefs::GetInt("levelAttemt7"), 4);
  SaveSystem::SetLevel(8);
  // Level 8 has no entry yet and reads 0; the 4 stays under level 7 and is found again below.
  EXPECT_EQ(SaveSystem::LevelAttempt(), 0);
  SaveSystem::SetLevelAttempt(1);
  EXPECT_EQ(PlayerPrefs::GetInt("levelAttemt8"), 1);
  SaveSystem::SetLevel(7);
  EXPECT_EQ(SaveSystem::LevelAttempt(), 4);
}

TEST_F(SaveSystemTest, KeysAreWrittenExactlyAsNamed) {
  struct Case {
    // The literal is the contract: values already stored are found by this spelling, so changing
    // it in the code would lose them.
    const char* key;
    std::function<void(int)> write;
  };
  for (const Case& c : {Case{"level", SaveSystem::SetLevel}, Case{"RwWatchCount", SaveSystem::SetFireAbRwCounter},
                        Case{"fireRvGroup", SaveSystem::SetFireAbGroup}, Case{"bonus", SaveSystem::SetBonus},
                        Case{"totalCompletedCastle", SaveSystem::SetTotalCompletedCastle},
                        Case{"playerDaySession", SaveSystem::SetPlayerDaySession},
                        Case{"snowPrgress", SaveSystem::SetSnowProgress}, Case{"carouselLvl", SaveSystem::SetCarouselLvl},
                        Case{"SnowRaceAB", SaveSystem::SetSnowRace},
                        Case{"lastKeyTookLevelIndex", SaveSystem::SetLastKeyTookLevelIndex},
                        Case{"UrpChoice", SaveSystem::SetAdaptiveUrpAssetChoice},
                        Case{"lastPromptIndex", SaveSystem::SetLastPromptIndex}}) {
    c.write(5);
    // The fallback -99 keeps a missing key apart from a written 5.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -99), 5) << c.key;
  }
}

TEST(SaveSystemTheme, ThemeSceneAndLevelInTheme) {
  struct Case {
    int level, theme, scene;
  };
  // The rows fit three levels to a theme and nine themes in a cycle: 26 / 3 = 8 is the last theme,
  // 27 / 3 = 9 wraps to 0. The scene index is the theme plus 1.
  for (const Case& c : {Case{0, 0, 1}, Case{2, 0, 1}, Case{3, 1, 2}, Case{5, 1, 2}, Case{26, 8, 9}, Case{27, 0, 1},
                        Case{30, 1, 2}}) {
    EXPECT_EQ(SaveSystem::ThemeOf(c.level), c.theme) << c.level;
    EXPECT_EQ(SaveSystem::CurrentThemeIndexUpToDesiredLevel(c.level), c.theme) << c.level;
    EXPECT_EQ(Kvh::Core::GameManager::LevelScene(c.level), c.scene) << c.level;
  }
  // The World is made only now; the functions above work from their argument and need no store.
  engine::testing::World world;
  SaveSystem::SetLevel(5);
  EXPECT_EQ(SaveSystem::CurrentThemeIndex(), 1);
  // Level 5 is the third level of its theme, counted from 0: 5 - 3 = 2.
  EXPECT_EQ(SaveSystem::CurrentLevelIndexInTheme(), 2);
  SaveSystem::SetLevel(-1);  // a won snow race at level 0 passes through -1
  // A level below 0 must still give a usable theme, not a negative index.
  EXPECT_EQ(SaveSystem::CurrentThemeIndex(), 0);
}
