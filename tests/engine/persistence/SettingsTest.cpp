/*
 * Checks layered settings lookup: an override made with Set wins over the loaded file, which wins
 * over the default passed to the getter. Dotted keys address values inside nested JSON objects. A
 * value that does not fit is logged and replaced, while a file that cannot be used throws and
 * leaves the earlier values in place. Settings and Log are static, so the fixture resets both
 * before a test, and the case loops clear the log to tie its lines to one lookup.
 */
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
  // Settings are shared by the whole process, so a file or override left behind would reach the
  // next test.
  void TearDown() override { Settings::Reset(); }

  // Uses one fixed name, so a second call in a test overwrites the first file. The returned full
  // path serves both LoadFile and the checks on log text.
  std::string WriteSettings(std::string_view json) { return dir.Write("settings.json", json); }

  persistence_test::TempDir dir;
};

// One sequence through the three layers; the later steps rely on the file and overrides set up by
// the earlier ones.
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
  // Since "levels" is the number 7, there is nothing to descend into. That counts as a missing
  // key, so the default comes back and nothing is logged.
  EXPECT_EQ(Settings::GetInt("headless.levels.deeper", -1), -1);  // a path through a number

  Settings::Set("headless.seed", 9);  // overrides one leaf; its siblings still come from the file
  EXPECT_EQ(Settings::GetInt("headless.seed", 0), 9);
  EXPECT_EQ(Settings::GetInt("headless.levels", 0), 7);
  Settings::Set("headless.seed", nullptr);  // removing the override shows the file again
  EXPECT_EQ(Settings::GetInt("headless.seed", 0), 42);

  // Drops the file and the overrides together: the volume returns to the default 1.0, not to the
  // override's 0.25 or the file's 0.8.
  Settings::Reset();
  EXPECT_EQ(Settings::GetInt("headless.levels", 3), 3);
  EXPECT_FLOAT_EQ(Settings::GetFloat("audio.volume", 1.0f), 1.0f);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, WrongTypeLogsTheKeyAndFileAndUsesTheDefault) {
  const std::string file = WriteSettings(R"({"a": {"text": 5, "flag": "yes", "count": 2.5, "ratio": [1], "big": 3000000000}})");
  Settings::LoadFile(file);

  // The getters return different types, so each case wraps its call in a lambda that reports
  // whether the default came back. The default for a.count is 4, so cutting 2.5 down to 2 would be
  // noticed.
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
    // Exactly one line per failed lookup; ASSERT also protects the index into Lines() below.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Error);
    const std::string& line = Log::Lines()[0].text;
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("field '") + c.key + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
  }

  Log::Clear();
  // The override hides the file's "yes", so the message has to name the override as the source of
  // the bad value and not the file.
  Settings::Set("a.flag", 3);
  EXPECT_TRUE(Settings::GetBool("a.flag", true));
  EXPECT_TRUE(Log::Contains("settings override: field 'a.flag': expected a boolean"));
}

// The arguments after the key are the default, the lower bound and the upper bound. A number
// outside the bounds is clamped, so width -1080 becomes 1 and not the default 1080. The default is
// for a missing key or a wrong type, as with screen.depth and label. Bounds are inclusive: height
// 16384 is accepted silently.
TEST_F(SettingsTest, RangedValuesOutsideTheirRangeAreLoggedAndTakeTheNearestBound) {
  const std::string file = WriteSettings(R"({
    "screen": {"width": -1080, "height": 16384, "dpi": 0.5},
    "quality": {"level": 99},
    "probe": {"timeoutSeconds": -3},
    "label": "wide"
  })");
  Settings::LoadFile(file);
  const struct {
    const char* key;
    std::function<double()> get;
    // Int and float results both widen to double exactly. The timeout case expects 0.1f for that
    // reason: widened, it differs from the double 0.1 by more than EXPECT_DOUBLE_EQ allows.
    double expected;
    const char* logged;  // after "field '<key>': "; nullptr: nothing is logged
  } cases[] = {
      {"screen.width", [] { return Settings::GetInt("screen.width", 1080, 1, 16384); }, 1,
       "-1080 is out of range [1, 16384]; using 1"},
      {"screen.height", [] { return Settings::GetInt("screen.height", 1920, 1, 16384); }, 16384, nullptr},
      {"quality.level", [] { return Settings::GetInt("quality.level", 2, 0, 2); }, 2, "99 is out of range [0, 2]; using 2"},
      {"probe.timeoutSeconds", [] { return Settings::GetFloat("probe.timeoutSeconds", 5.f, 0.1f, 3600.f); }, 0.1f,
       "-3 is out of range [0.1, 3600]; using 0.1"},
      {"screen.dpi", [] { return Settings::GetFloat("screen.dpi", 440.f, 1.f, 10000.f); }, 1, "0.5 is out of range [1, 10000]"},
      {"screen.depth", [] { return Settings::GetInt("screen.depth", 24, 1, 64); }, 24, nullptr},
      {"label", [] { return Settings::GetInt("label", 5, 1, 10); }, 5, "expected an integer, found a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Log::Clear();
    EXPECT_DOUBLE_EQ(c.get(), c.expected);
    if (!c.logged) {
      EXPECT_TRUE(Log::Lines().empty());
      continue;
    }
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(Log::Lines()[0].text.find(file + ": field '" + c.key + "': " + c.logged), std::string::npos)
        << Log::Lines()[0].text;
  }

  Log::Clear();
  // Overrides go through the same clamping: -4 hides the file's 99 and becomes 0, the lower bound.
  Settings::Set("quality.level", -4);
  EXPECT_EQ(Settings::GetInt("quality.level", 2, 0, 2), 0);
  EXPECT_TRUE(Log::Contains("settings override: field 'quality.level': -4 is out of range [0, 2]; using 0"));
}

TEST_F(SettingsTest, UnusableFileThrowsNamingItAndKeepsThePreviousValues) {
  Settings::LoadFile(WriteSettings(R"({"kept": 1})"));
  // 1e999 and -1e400 lie beyond the range of a double, which ends near 1.8e308, so these two files
  // fail while being parsed and not when a getter reads them.
  const struct {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* expected;
  } cases[] = {
      {"missing.json", nullptr, "not found"},
      {"broken.json", R"({"a": 1,)", "invalid JSON"},
      {"list.json", "[1, 2]", "expected an object"},
      // The JSON library cannot hold these numbers; the message says where they are.
      {"overflow.json", R"({"screen": {"width": 1e999}})", "in field 'screen.width': number overflow"},
      {"deep-overflow.json", R"({"tiers": [{"memoryMB": 1}, {"memoryMB": -1e400}]})",
       "in field 'tiers[1].memoryMB': number overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With no text the file is not written and only its path is built, which gives the "not found"
    // case.
    std::string path = c.text ? dir.Write(c.name, c.text) : dir / c.name;
    try {
      Settings::LoadFile(path);
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
      // rfind from position 0 can match only at the very start, so this is a prefix test.
      EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    // Checked after each failure: a load that cleared the old values before it parsed the new file
    // would lose this one.
    EXPECT_EQ(Settings::GetInt("kept", 0), 1);
  }
}

}  // namespace
