#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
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
      {"keys out of order",
       [](const std::string& f) {
         // Two keys swapped in place: every page still reads, but a write
         // then misses the row it replaces and is lost on the next start.
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "INSERT INTO prefs VALUES('keyA', 1), ('keyB', 2)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         std::string bytes = *engine::Files::ReadAll(f);
         std::swap(bytes[bytes.find("keyA") + 3], bytes[bytes.find("keyB") + 3]);
         std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
       }},
      {"a header SQLite would only read",
       [](const std::string& f) {
         // File format write version 3: readable, but every write fails.
         std::string bytes = *engine::Files::ReadAll(f);
         bytes[18] = 3;
         std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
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

// Sets `key` in the store file to the SQL literal `value`, the way another
// program (or a hand with a database tool) would.
void WriteRaw(const std::string& file, const std::string& key, const std::string& value) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT OR REPLACE INTO prefs(key, value) VALUES('" + key + "', " + value + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

int WarningsAbout(const std::string& key) {
  int n = 0;
  for (const auto& line : Log::Lines())
    if (line.level == LogLevel::Warning && line.text.find("'" + key + "'") != std::string::npos) ++n;
  return n;
}

TEST_F(PlayerPrefsTest, ACheckedReadGivesASoundValueAndSaysSoOnce) {
  const PlayerPrefs::IntRange nearest{0, 10};
  const PlayerPrefs::IntRange orDefault{0, 10, PlayerPrefs::Outside::Default, PlayerPrefs::Outside::Default};
  const PlayerPrefs::IntRange belowIsDefault{0, 10, PlayerPrefs::Outside::Default};
  const struct {
    const char* stored;  // SQL literal in the file
    PlayerPrefs::IntRange range;
    int expected;         // with a default of 7
    const char* message;  // empty: nothing to say
  } cases[] = {
      {"10", nearest, 10, ""},
      {"0", nearest, 0, ""},
      {"-1", nearest, 0, "is -1, outside 0..10; using 0"},
      {"11", nearest, 10, "is 11, outside 0..10; using 10"},
      {"2147483647", nearest, 10, "is 2147483647"},
      {"-2147483648", nearest, 0, "is -2147483648"},
      {"1099511627776", nearest, 10, "is 1099511627776"},  // beyond an int
      {"-1099511627776", nearest, 0, "is -1099511627776"},
      {"11", orDefault, 7, "is 11, outside 0..10; using 7"},
      {"-2147483648", orDefault, 7, "is -2147483648, outside 0..10; using 7"},
      {"-1", belowIsDefault, 7, "is -1, outside 0..10; using 7"},
      {"11", belowIsDefault, 10, "is 11, outside 0..10; using 10"},
      {"9e999", nearest, 7, "holds a float (Infinity), not an int; using 7"},
      {"-9e999", nearest, 7, "holds a float (-Infinity)"},
      {"2.5", nearest, 7, "holds a float (2.500)"},
      {"NULL", nearest, 7, "holds no usable value; using 7"},  // a NaN float is stored so
      {"x'00ff'", nearest, 7, "holds no usable value"},
      {"'5'", nearest, 7, "holds a string, not an int"},
  };
  // Key of the first case that stores `stored`.
  auto keyOf = [&](std::string_view stored) {
    size_t i = 0;
    while (i < std::size(cases) && cases[i].stored != stored) ++i;
    return "k" + std::to_string(i);
  };
  PlayerPrefs::Open(store);
  PlayerPrefs::Close();
  for (size_t i = 0; i < std::size(cases); ++i) WriteRaw(store, "k" + std::to_string(i), cases[i].stored);
  PlayerPrefs::Open(store);
  ASSERT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_TRUE(Log::Lines().empty());  // nothing is said before a value is read
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const std::string key = "k" + std::to_string(i);
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(PlayerPrefs::GetCheckedInt(key, 7, c.range), c.expected);
    EXPECT_EQ(PlayerPrefs::GetCheckedInt(key, 7, c.range), c.expected);  // said once, not at every read
    if (*c.message) {
      ASSERT_EQ(WarningsAbout(key), 1);
      EXPECT_TRUE(Log::Contains(LogLevel::Warning, "PlayerPrefs: saved '" + key + "' in " + store + " " + c.message));
    } else {
      EXPECT_EQ(WarningsAbout(key), 0);
    }
  }
  // Plain reads are not checked: a value beyond an int is the default there.
  const std::string beyondInt = keyOf("1099511627776"), noValue = keyOf("NULL"), minusOne = keyOf("-1");
  EXPECT_EQ(PlayerPrefs::GetInt(beyondInt, -3), -3);
  EXPECT_EQ(PlayerPrefs::GetInt(keyOf("2147483647"), -3), INT_MAX);
  EXPECT_FALSE(PlayerPrefs::HasKey(noValue));

  // A written key is read as written; a bad value written later is reported again.
  PlayerPrefs::SetInt(minusOne, 4);
  EXPECT_EQ(PlayerPrefs::GetCheckedInt(minusOne, 7, nearest), 4);
  PlayerPrefs::SetInt(minusOne, 12);
  EXPECT_EQ(PlayerPrefs::GetCheckedInt(minusOne, 7, nearest), 10);
  EXPECT_EQ(WarningsAbout(minusOne), 2);

  // Nothing was written back: after a restart the file still holds what it held.
  PlayerPrefs::Close();
  Log::Clear();
  PlayerPrefs::Open(store);
  EXPECT_EQ(PlayerPrefs::GetCheckedInt(beyondInt, 7, nearest), 10);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "is 1099511627776"));
  EXPECT_EQ(PlayerPrefs::GetCheckedInt(minusOne, 7, nearest), 10);  // the 12 written before
  PlayerPrefs::DeleteKey(noValue);                                   // a row with no value can still go
  PlayerPrefs::Close();
  PlayerPrefs::Open(store);
  Log::Clear();
  EXPECT_EQ(PlayerPrefs::GetCheckedInt(noValue, 7, nearest), 7);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PlayerPrefsTest, ACheckedStringReadRefusesOtherTypes) {
  PlayerPrefs::Open(store);
  PlayerPrefs::Close();
  WriteRaw(store, "text", "'03/05/2024'");
  WriteRaw(store, "number", "12");
  WriteRaw(store, "nothing", "NULL");
  PlayerPrefs::Open(store);
  EXPECT_EQ(PlayerPrefs::GetCheckedString("text", "none"), "03/05/2024");
  EXPECT_EQ(PlayerPrefs::GetCheckedString("number", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetCheckedString("nothing", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetCheckedString("never-set", "none"), "none");
  EXPECT_EQ(WarningsAbout("text"), 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "'number' in " + store + " holds an int (12), not a string; using 'none'"));
  EXPECT_EQ(WarningsAbout("nothing"), 1);
  EXPECT_EQ(WarningsAbout("never-set"), 0);
}

// Runs `body` in a child that permission bits stop: as root it first drops to
// an unprivileged user, since root reads and writes past them.
int RunUnprivileged(const std::function<int()>& body) {
  return RunInChild([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) return 100;
    return body();
  });
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedIsLeftAsItIsAndReusedOnceItCan) {
  // What the child found, as bits of its exit code: all wrong.
  enum : int { kOpened = 1, kNoError = 2, kValuesThere = 4 };
  const struct {
    const char* name;
    bool unprivileged;
    std::function<std::function<void()>(const std::string&)> block;  // returns the undo
  } cases[] = {
      {"no read permission", true,
       [](const std::string& f) {
         ::chmod(f.c_str(), 0);
         return [f] { ::chmod(f.c_str(), 0644); };
       }},
      {"read-only", true,
       [](const std::string& f) {
         ::chmod(f.c_str(), 0444);
         return [f] { ::chmod(f.c_str(), 0644); };
       }},
      {"held by another process", false,
       [](const std::string& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
         return [db] { sqlite3_close(db); };
       }},
  };
  // The child may be another user: it must reach the folder.
  ::chmod(dir.path().c_str(), 0777);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Open(store);
    PlayerPrefs::SetInt("level", 40);
    PlayerPrefs::SetString("skin", "red");
    PlayerPrefs::Close();
    ::chmod(fs::path(store).parent_path().c_str(), 0777);
    const auto before = engine::Files::ReadAll(store);
    ASSERT_TRUE(before.has_value());

    auto unblock = c.block(store);
    auto attempt = [&] {
      Log::Clear();
      PlayerPrefs::Open(store);
      int seen = 0;
      if (PlayerPrefs::IsOpen()) seen |= kOpened;
      if (!Log::Contains(LogLevel::Error, "PlayerPrefs: store " + store)) seen |= kNoError;
      if (PlayerPrefs::HasKey("level") || PlayerPrefs::HasKey("skin")) seen |= kValuesThere;
      PlayerPrefs::SetInt("level", 41);  // kept in memory only
      PlayerPrefs::Close();
      return seen;
    };
    const int status = c.unprivileged ? RunUnprivileged(attempt) : RunInChild(attempt);
    unblock();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bits: 1 opened, 2 no error logged, 4 values in memory";

    EXPECT_TRUE(engine::Files::ReadAll(store) == before) << "the file is as it was";
    EXPECT_FALSE(fs::exists(store + ".damaged-1"));
    Log::Clear();
    PlayerPrefs::Open(store);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 40);
    EXPECT_EQ(PlayerPrefs::GetString("skin"), "red");
    EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, AnEmptyFileIsTakenAsANewStoreAndSaysSo) {
  dir.Write("prefs/prefs.db", "");
  PlayerPrefs::Open(store);
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "PlayerPrefs: store " + store + " is empty (0 bytes)"));
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
  EXPECT_FALSE(fs::exists(store + ".damaged-1"));
  PlayerPrefs::SetInt("coins", 9);
  PlayerPrefs::Close();
  Log::Clear();
  PlayerPrefs::Open(store);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 9);
  EXPECT_TRUE(Log::Lines().empty());  // a new store that was used is not empty any more
}

}  // namespace
