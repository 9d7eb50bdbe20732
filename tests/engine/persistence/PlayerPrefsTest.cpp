#include <signal.h>
#include <sqlite3.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/engine/persistence/TempDir.h"

namespace {
using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;
using persistence_test::RunInChild;
using persistence_test::TempDir;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Log::Clear();
    PlayerPrefs::Close();
    store = dir / "prefs/prefs.db";
  }
  void TearDown() override { PlayerPrefs::Close(); }

  TempDir dir;
  std::string store;
};

TEST_F(PlayerPrefsTest, AKeyHoldsOneTypedValue) {
  EXPECT_FALSE(PlayerPrefs::IsOpen());  // in memory only until Open
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 5), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

  PlayerPrefs::SetInt("coins", 120);
  EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
  EXPECT_EQ(PlayerPrefs::GetFloat("coins", -1.0f), -1.0f);  // another type reads as the default
  EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");

  PlayerPrefs::SetFloat("coins", 2.5f);  // replaces the int
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("coins"), 2.5f);

  PlayerPrefs::SetString("name", "");
  EXPECT_TRUE(PlayerPrefs::HasKey("name"));  // an empty string is still a value
  PlayerPrefs::DeleteKey("name");
  PlayerPrefs::DeleteKey("never-set");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  PlayerPrefs::EndOfFrame();  // nothing to write to: harmless
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
  PlayerPrefs::Open(store);
  ASSERT_TRUE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetInt("level", -7);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetString("name", "Ærø \xF0\x9F\x8F\x81 \"quoted\"");
  PlayerPrefs::SetString("binary", std::string("a\0b", 3));
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::SetInt("retyped", 1);
  PlayerPrefs::EndOfFrame();
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::SetString("retyped", "now a string");
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("only-closed", 3);  // Close writes what is pending
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));  // a closed store is empty

  PlayerPrefs::Open(store);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ærø \xF0\x9F\x8F\x81 \"quoted\"");
  EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b", 3));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now a string");
  EXPECT_EQ(PlayerPrefs::GetInt("only-closed"), 3);

  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after-clear", 1);
  PlayerPrefs::EndOfFrame();
  PlayerPrefs::Close();
  PlayerPrefs::Open(store);
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  EXPECT_EQ(PlayerPrefs::GetInt("after-clear"), 1);
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

TEST_F(PlayerPrefsTest, AKilledProcessKeepsEverythingBeforeTheLastEndOfFrame) {
  int status = RunInChild([&] {
    PlayerPrefs::Open(store);
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("skin", "red");
    PlayerPrefs::EndOfFrame();
    PlayerPrefs::SetInt("coins", 11);  // next frame, never finished
    PlayerPrefs::SetInt("unflushed", 1);
    ::raise(SIGKILL);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PlayerPrefs::Open(store);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
  EXPECT_EQ(PlayerPrefs::GetString("skin"), "red");
  EXPECT_FALSE(PlayerPrefs::HasKey("unflushed"));  // changes wait for the end of the frame
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

// Replaces `file` with a new SQLite database made by `sql`.
void WriteDatabase(const std::string& file, const char* sql) {
  fs::remove(file);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, ADamagedStoreIsMovedAsideAndReplacedByAnEmptyOne) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> damage;
  } cases[] = {
      {"garbage bytes",
       [](const std::string& f) { std::ofstream(f, std::ios::binary) << std::string(4096, 'Z'); }},
      {"another database",
       [](const std::string& f) { WriteDatabase(f, "CREATE TABLE scores(player TEXT, points INTEGER)"); }},
      {"our version, other columns",
       [](const std::string& f) { WriteDatabase(f, "CREATE TABLE prefs(name, data); PRAGMA user_version=1"); }},
      {"wrong schema version",
       [](const std::string& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    // Start from a good store with a value, then damage it.
    PlayerPrefs::Open(store);
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Close();
    c.damage(store);
    const auto damagedBytes = engine::Files::ReadAll(store);
    Log::Clear();

    PlayerPrefs::Open(store);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "damaged"));
    const std::string aside = store + ".damaged-" + std::to_string(n);  // earlier ones are kept
    EXPECT_TRUE(engine::Files::ReadAll(aside) == damagedBytes) << "moved aside as it was";

    // The replacement store works.
    PlayerPrefs::SetInt("fresh", n);
    PlayerPrefs::Close();
    PlayerPrefs::Open(store);
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), n);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, AnUncreatableStoreFallsBackToMemory) {
  const std::string file = dir.Write("not-a-folder", "x");
  PlayerPrefs::Open(file + "/prefs.db");
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "PlayerPrefs"));
  PlayerPrefs::SetInt("coins", 4);
  PlayerPrefs::EndOfFrame();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
  EXPECT_EQ(engine::Files::ReadAll(file), "x");
}

}  // namespace
