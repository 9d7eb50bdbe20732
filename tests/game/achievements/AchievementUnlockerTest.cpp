#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/CastleSave.h"
#include "game/core/GameManager.h"
#include "game/core/OldAchievementsLoadedSave.h"
#include "game/core/OpenedAchievementSave.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/achievements/AchievementUnlocker.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalAchievements.h"
#include "platform/Platform.h"

namespace {
namespace S = Achievement::Saves;
using Achievement::AchievementUnlocker;

// The game from boot, with the driver the boot scene places.
struct AchievementUnlockerTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  void SetUp() override { Configure(); }
  void Configure() {
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
  }
  void Restart() {
    world.Restart();
    Configure();
  }
  // Boots into the first level scene and lets the driver start.
  AchievementUnlocker* Boot() {
    engine::SceneManager::LoadScene(0);
    world.Step();
    EXPECT_TRUE(world.StepUntil([] { return engine::SceneManager::ActiveIndex() != 0; }, 600));
    world.Step(5);
    return engine::FindObjectOfType<AchievementUnlocker>();
  }
  void ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveIndex());
    world.Step(5);
  }
  static std::vector<std::string> Submitted() {
    std::vector<std::string> ids;
    for (const auto* e : platform::Journal::FindAll("achievements", "submit")) ids.push_back(e->args.value("id", ""));
    return ids;
  }
  static std::string Opened() { return engine::PlayerPrefs::GetString("OpenedAchievement", ""); }
};

// However the service starts, a logged-in player is tracked; a failed login
// tracks and stores nothing.
TEST_F(AchievementUnlockerTest, TracksWhenLoggedInAtStartOrAfterLogin) {
  struct Row {
    const char* name;
    bool loggedIn, loginSucceeds, tracked;
  };
  const std::vector<Row> rows = {
      {"already logged in", true, true, true},
      {"logs in", false, true, true},
      {"login fails", false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Restart();
    engine::PlayerPrefs::DeleteAll();
    platform::local::Achievements().SetCompleted({});
    platform::local::Achievements().SetLoggedIn(r.loggedIn);
    engine::Settings::Set("platform.achievements.loginSucceeds", r.loginSucceeds);
    auto* driver = Boot();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->isInitialised, r.tracked);
    // Castles are counted outside the race too.
    S::CastleSave::Add(1);
    world.Step(2);
    EXPECT_EQ(Submitted(), r.tracked ? std::vector<std::string>{"fen_castle_1"} : std::vector<std::string>{});
    EXPECT_EQ(Opened(), r.tracked ? "fen_castle_1" : "");
  }
}

// A completed tier is submitted once; after a restart it stays done, the
// next tier takes over from the stored counter, and the platform's own list
// is not imported again.
TEST_F(AchievementUnlockerTest, OneSubmissionPerCompletionAcrossARestart) {
  ASSERT_NE(Boot(), nullptr);
  S::CastleSave::Add(1);
  world.Step(30);
  EXPECT_EQ(Submitted(), std::vector<std::string>{"fen_castle_1"});
  EXPECT_EQ(platform::Journal::Count("achievements", "load-achievements"), 1);

  Restart();
  ASSERT_NE(Boot(), nullptr);
  world.Step(30);
  EXPECT_EQ(Submitted(), std::vector<std::string>{}) << "nothing done again";
  EXPECT_EQ(platform::Journal::Count("achievements", "load-achievements"), 0);
  EXPECT_EQ(S::CastleSave::GetValue(), 1);
  S::CastleSave::Add(1);
  world.Step(2);
  EXPECT_EQ(Submitted(), std::vector<std::string>{"fen_castle_2"});
  EXPECT_EQ(Opened(), "fen_castle_1-fen_castle_2");
  EXPECT_EQ(platform::local::Achievements().Completed().count("fen_castle_2"), 1u);
}

// The platform's completed list is imported once at the first start: those
// tiers are never submitted again, and the stored list keeps what it had.
TEST_F(AchievementUnlockerTest, PlatformsCompletedListIsImportedOnce) {
  struct Row {
    const char* name;
    const char* storedBefore;
    std::vector<std::string> platformDone;
    const char* storedAfter;
  };
  const std::vector<Row> rows = {
      {"empty list", "", {"fen_castle_1"}, "fen_castle_1"},
      {"appended after", "fen_a-fen_b", {"fen_castle_1"}, "fen_a-fen_b-fen_castle_1"},
      // '-' separates the stored keys: such an id is not taken in.
      {"id with a dash", "", {"fen-castle"}, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Restart();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString("OpenedAchievement", r.storedBefore);
    platform::local::Achievements().SetCompleted(r.platformDone);
    platform::local::Achievements().SetLoggedIn(true);
    ASSERT_NE(Boot(), nullptr);
    EXPECT_EQ(Opened(), r.storedAfter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OldLoaded", 0), 1);
  }
  // The last run: castle 1 was done on the platform in the first row only.
  Restart();
  engine::PlayerPrefs::DeleteAll();
  platform::local::Achievements().SetCompleted({"fen_castle_1"});
  ASSERT_NE(Boot(), nullptr);
  S::CastleSave::Add(2);
  world.Step(2);
  EXPECT_EQ(Submitted(), std::vector<std::string>{"fen_castle_2"}) << "tier 1 was done already";
}

// One tier of an achievement at a time: the next one starts at the next
// scene load. An achievement with all tiers active completes them together.
TEST_F(AchievementUnlockerTest, NextTierStartsAtTheNextSceneLoad) {
  engine::PlayerPrefs::SetString("OpenedAchievement", "fen_castle_1");
  engine::PlayerPrefs::SetInt("OldLoaded", 1);
  platform::local::Achievements().SetLoggedIn(true);
  ASSERT_NE(Boot(), nullptr);
  S::CastleSave::Add(4);  // tiers 2 and 3 want 2 and 4 castles
  world.Step(5);
  EXPECT_EQ(Submitted(), std::vector<std::string>{"fen_castle_2"});
  ReloadScene();
  EXPECT_EQ(Submitted(), (std::vector<std::string>{"fen_castle_2", "fen_castle_3"}));
  EXPECT_EQ(Opened(), "fen_castle_1-fen_castle_2-fen_castle_3");

  // Characters: every tier active at once.
  S::UnlockNewCharacterSave::Add(6);
  world.Step(2);
  std::vector<std::string> characters;
  for (const auto& id : Submitted())
    if (id.starts_with("fen_character_")) characters.push_back(id);
  EXPECT_EQ(characters, (std::vector<std::string>{"fen_character_1", "fen_character_2", "fen_character_3"}));
}

// A race tier is not tested between races; the race start lets it count.
TEST_F(AchievementUnlockerTest, RaceTiersWaitForTheRace) {
  platform::local::Achievements().SetLoggedIn(true);
  auto* driver = Boot();
  ASSERT_NE(driver, nullptr);
  ASSERT_FALSE(driver->inGameLoop);
  PlayerGAHandler::PlayerHitEnemiesCount();  // knock tier 1 wants one
  world.Step(5);
  EXPECT_TRUE(Submitted().empty());
  Kvh::Core::GameManager::StartGame();
  world.Step(2);
  EXPECT_TRUE(driver->inGameLoop);
  const auto ids = Submitted();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "fen_knock_enemy_1"), ids.end());
}

TEST(AchievementKeys, StoredListSplitsAtDashes) {
  EXPECT_EQ(AchievementUnlocker::SplitKeys(""), std::vector<std::string>{});
  EXPECT_EQ(AchievementUnlocker::SplitKeys("a-b-c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(AchievementUnlocker::SplitKeys("-a--b-"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(AchievementUnlocker::IsIdentifier("achievement_castle_1"));
  EXPECT_FALSE(AchievementUnlocker::IsIdentifier("1st"));
  EXPECT_FALSE(AchievementUnlocker::IsIdentifier("a-b"));
  EXPECT_FALSE(AchievementUnlocker::IsIdentifier(""));
}

}  // namespace
