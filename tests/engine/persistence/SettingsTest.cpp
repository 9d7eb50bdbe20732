#include <gtest/gtest.h>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/engine/persistence/TempDir.h"

namespace {
using engine::Log;
using engine::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Log::Clear();
    Settings::Reset();
  }
  void TearDown() override { Settings::Reset(); }

  std::string WriteSettings(std::string_view json) { return dir.Write("settings.json", json); }

  persistence_test::TempDir dir;
};

TEST_F(SettingsTest, FileValuesReplaceDefaultsAndOverridesWinWhicheverCameFirst) {
  EXPECT_EQ(Settings::GetInt("headless.levels", 3), 3);
  EXPECT_FALSE(Settings::Has("headless.levels"));

  Settings::Set("audio.volume", 0.25);  // before the file: still wins over it
  Settings::LoadFile(WriteSettings(R"({
    "headless": {"levels": 7, "seed": 42},
    "audio": {"volume": 0.8, "muted": true},
    "persistentDataPath": "/data/fen",
    "whole": 2.0
  })"));

  EXPECT_EQ(Settings::GetInt("headless.levels", 3), 7);
  EXPECT_EQ(Settings::GetInt("whole", 0), 2);  // a whole number written as 2.0 is an int
  EXPECT_FLOAT_EQ(Settings::GetFloat("audio.volume", 1.0f), 0.25f);
  EXPECT_TRUE(Settings::GetBool("audio.muted", false));
  EXPECT_FLOAT_EQ(Settings::GetFloat("headless.levels", 0.0f), 7.0f);  // an int reads as a float
  EXPECT_EQ(Settings::GetString("persistentDataPath", "x"), "/data/fen");
  EXPECT_EQ(Settings::GetString("audio.missing", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetInt("headless.levels.deeper", -1), -1);  // a path through a number

  Settings::Set("headless.seed", 9);  // overrides one leaf; its siblings still come from the file
  EXPECT_EQ(Settings::GetInt("headless.seed", 0), 9);
  EXPECT_EQ(Settings::GetInt("headless.levels", 0), 7);
  Settings::Set("headless.seed", nullptr);  // removing the override shows the file again
  EXPECT_EQ(Settings::GetInt("headless.seed", 0), 42);

  Settings::Reset();
  EXPECT_EQ(Settings::GetInt("headless.levels", 3), 3);
  EXPECT_FLOAT_EQ(Settings::GetFloat("audio.volume", 1.0f), 1.0f);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, WrongTypeLogsTheKeyAndFileAndUsesTheDefault) {
  const std::string file = WriteSettings(R"({"a": {"text": 5, "flag": "yes", "count": 2.5, "ratio": [1], "big": 3000000000}})");
  Settings::LoadFile(file);

  struct Case {
    const char* key;
    std::function<bool()> returnsDefault;
    const char* expected;
  };
  const Case cases[] = {
      {"a.text", [] { return Settings::GetString("a.text", "def") == "def"; }, "expected a string"},
      {"a.flag", [] { return Settings::GetBool("a.flag", true) == true; }, "expected a boolean"},
      {"a.count", [] { return Settings::GetInt("a.count", 4) == 4; }, "expected an integer"},
      {"a.ratio", [] { return Settings::GetFloat("a.ratio", 0.5f) == 0.5f; }, "expected a number"},
      {"a.big", [] { return Settings::GetInt("a.big", 1) == 1; }, "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Log::Clear();
    EXPECT_TRUE(c.returnsDefault());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Error);
    const std::string& line = Log::Lines()[0].text;
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("field '") + c.key + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
  }

  Log::Clear();
  Settings::Set("a.flag", 3);
  EXPECT_TRUE(Settings::GetBool("a.flag", true));
  EXPECT_TRUE(Log::Contains("settings override: field 'a.flag': expected a boolean"));
}

TEST_F(SettingsTest, UnusableFileThrowsNamingItAndKeepsThePreviousValues) {
  Settings::LoadFile(WriteSettings(R"({"kept": 1})"));
  const struct {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* expected;
  } cases[] = {
      {"missing.json", nullptr, "not found"},
      {"broken.json", R"({"a": 1,)", "invalid JSON"},
      {"list.json", "[1, 2]", "expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = c.text ? dir.Write(c.name, c.text) : dir / c.name;
    try {
      Settings::LoadFile(path);
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(Settings::GetInt("kept", 0), 1);
  }
}

}  // namespace
