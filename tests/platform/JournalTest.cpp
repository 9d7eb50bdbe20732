/*
 * Checks the journal in which the platform services record their calls: the line format, the
 * searches, the file it streams to, what a restart clears and which paths it refuses. Entries come
 * in through Append or through a service call, are kept in memory for Lines, Find and Count, and
 * also go to the file named with SetFile. Journal, services and scheduler are global, so each test
 * has its own world and relies on it to start empty. The file tests read the written lines back as
 * JSON.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalAdMediation.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/StateFile.h"

using platform::Journal;

namespace {
// Expects one JSON document on each line. A broken line makes the parser throw and so fails the
// test, while a file that can't be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Started anew for each test; the tests with files also use its data folder.
struct JournalTest : ::testing::Test {
  engine::testing::World world;
};
}  // namespace

TEST_F(JournalTest, LineCarriesFrameGameTimeServiceCallAndArgsInThatOrder) {
  world.Step(3);
  Journal::Append("ads", "show-rewarded", {{"placement", "Revive"}});
  ASSERT_EQ(Journal::Lines().size(), 1u);
  const auto& e = Journal::Lines()[0];
  EXPECT_EQ(e.frame, 3);
  EXPECT_DOUBLE_EQ(e.time, engine::Time::timeAsDouble());
  const std::string line = e.Line();
  // Finding the text at position 0 means that the line starts with it. The order of the keys is
  // checked on the text, because a parsed object would no longer show it.
  EXPECT_EQ(line.find("{\"frame\":3,\"time\":"), 0u) << line;
  EXPECT_LT(line.find("\"service\":\"ads\""), line.find("\"call\":\"show-rewarded\""));
  EXPECT_NE(line.find("\"args\":{\"placement\":\"Revive\"}"), std::string::npos) << line;
  // Text that is not UTF-8 must not lose the line.
  Journal::Append("publisher", "design-event", {{"custom1", std::string("bad \xff byte")}});
  // Writing JSON with nlohmann throws on bytes that are not UTF-8 unless told otherwise, so Line
  // has to handle such text itself.
  EXPECT_NO_THROW(Journal::Lines().back().Line());
}

// A query matches when the entry has at least the arguments asked for: placement alone finds an
// entry that also carries "n".
TEST_F(JournalTest, FindMatchesArgumentSubsetsAndIndexOfGivesOrder) {
  Journal::Append("ads", "show-rewarded", {{"placement", "Revive"}, {"n", 1}});
  Journal::Append("ads", "show-rewarded", {{"placement", "Skip_Level"}, {"n", 2}});
  Journal::Append("ads", "rewarded-closed");
  EXPECT_EQ(Journal::Count("ads", "show-rewarded"), 2);
  EXPECT_EQ(Journal::Count("ads"), 3);
  ASSERT_NE(Journal::Find("ads", "show-rewarded", {{"placement", "Skip_Level"}}), nullptr);
  EXPECT_EQ(Journal::Find("ads", "show-rewarded", {{"placement", "Skip_Level"}})->args["n"], 2);
  EXPECT_EQ(Journal::Find("ads", "show-rewarded", {{"placement", "Nope"}}), nullptr);
  // The entry holds the integer 2 and the query asks for 2.0. Comparing the pointers shows that
  // Find returned the second entry itself.
  EXPECT_EQ(Journal::Find("ads", "show-rewarded", {{"n", 2.0}}), Journal::FindAll("ads", "show-rewarded")[1])
      << "numbers compare by value";
  // Positions count every entry from 0, whatever its service or call, so the third one is at 2. No
  // match gives -1.
  EXPECT_EQ(Journal::IndexOf("ads", "rewarded-closed"), 2);
  EXPECT_EQ(Journal::IndexOf("ads", "show-rewarded", {}, 1), 1);
  EXPECT_EQ(Journal::IndexOf("ads", "show-rewarded", {}, 2), -1);
  Journal::Clear();
  EXPECT_TRUE(Journal::Lines().empty());
}

// IsReady only asks and LevelStarted reports something. The setting leaves out calls of the first
// kind, so a long run that asks on every frame does not fill the journal.
TEST_F(JournalTest, QueriesCanBeLeftOutOfLongRuns) {
  auto& pub = platform::Publisher();
  pub.IsReady();
  EXPECT_EQ(Journal::Count("publisher", "is-ready"), 1);
  // From here on another IsReady adds nothing, so its count stays at the 1 from the call above.
  engine::Settings::Set("platform.journal.queries", false);
  pub.IsReady();
  pub.LevelStarted(1);
  EXPECT_EQ(Journal::Count("publisher", "is-ready"), 1);
  EXPECT_EQ(Journal::Count("publisher", "level-started"), 1) << "calls that change something always go in";
}

TEST_F(JournalTest, FileGetsEarlierLinesThenStreamsAndWriteToMatches) {
  const auto streamed = engine::Files::Join(world.dataDir(), "journal.jsonl");
  const auto written = engine::Files::Join(world.dataDir(), "copy.jsonl");
  Journal::Append("haptics", "haptic", {{"type", "LightImpact"}});
  // The file is named after the first entry was made, so SetFile has to write the kept entries
  // first and then add new ones as they come.
  ASSERT_TRUE(Journal::SetFile(streamed));
  EXPECT_EQ(Journal::File(), streamed);
  world.Step();
  Journal::Append("haptics", "haptic", {{"type", "HeavyImpact"}});
  // Read while still open: every line is flushed as it is written.
  auto lines = ReadLines(streamed);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["args"]["type"], "HeavyImpact");
  EXPECT_EQ(lines[1]["frame"], 1);
  ASSERT_TRUE(Journal::WriteTo(written));
  // Compares whole files: what WriteTo makes from memory must equal what was streamed line by
  // line.
  EXPECT_EQ(engine::Files::ReadAll(written), engine::Files::ReadAll(streamed));
  // A missing folder is not created; the call returns false.
  EXPECT_FALSE(Journal::SetFile(engine::Files::Join(world.dataDir(), "no/such/dir/j.jsonl")));
}

// The executable keeps nothing in memory: a long run must not grow by every
// call, yet the file still gets every line. The next start keeps again.
TEST_F(JournalTest, WithoutKeepingLinesOnlyGoToTheFile) {
  const auto path = engine::Files::Join(world.dataDir(), "journal.jsonl");
  Journal::Append("haptics", "haptic", {{"type", "LightImpact"}});
  // Also drops the entry made just before, which therefore never reaches the file named below.
  Journal::SetKeepInMemory(false);
  EXPECT_FALSE(Journal::KeepsInMemory());
  EXPECT_TRUE(Journal::Lines().empty()) << "what was kept is dropped";
  ASSERT_TRUE(Journal::SetFile(path));
  for (int i = 0; i < 100; ++i) platform::Publisher().IsReady();
  Journal::Append("haptics", "haptic", {{"type", "HeavyImpact"}});
  EXPECT_TRUE(Journal::Lines().empty());
  EXPECT_EQ(Journal::Count("haptics"), 0);
  EXPECT_EQ(Journal::Find("haptics", "haptic"), nullptr);
  const auto lines = ReadLines(path);
  // 100 IsReady calls and the last haptic make 101. The first haptic was gone before the file was
  // set.
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines.back()["args"]["type"], "HeavyImpact");
  // Keeping lines is part of what a restart resets, so one test or run can't turn it off for the
  // next.
  world.Restart();
  EXPECT_TRUE(Journal::KeepsInMemory());
  Journal::Append("haptics", "haptic");
  EXPECT_EQ(Journal::Count("haptics", "haptic"), 1);
}

// Callbacks wait in the scheduler for a later frame. If a restart left them there, they would run
// in the next run and reach objects of the old one.
TEST_F(JournalTest, ShutdownResetsEverythingSoAPendingCallbackNeverReachesTheNextRun) {
  const auto path = engine::Files::Join(world.dataDir(), "journal.jsonl");
  Journal::SetFile(path);
  int calls = 0;
  platform::Publisher().LevelCompleted(3, [&] { ++calls; });
  platform::Ads().ShowRewardedVideo("Revive");
  // Makes sure that something is really waiting; otherwise the checks after the restart would
  // prove nothing.
  EXPECT_GT(platform::Scheduler::Pending(), 0u);
  world.Restart();
  EXPECT_TRUE(Journal::Lines().empty());
  EXPECT_TRUE(Journal::File().empty());
  EXPECT_EQ(platform::Scheduler::Pending(), 0u);
  // 200 frames are over three seconds, far more than the single frame after which the new callback
  // below runs.
  world.Step(200);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Journal::Count("ads", "rewarded-opened"), 0);
  // The stand-ins come back fresh on first use, and are hooked into the new run.
  platform::Publisher().LevelCompleted(4, [&] { ++calls; });
  world.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(JournalTest, FirstUseDuringShutdownDoesNotLeakIntoTheNextRun) {
  // Another module's shutdown hook is the first to touch the platform: too
  // late to register its reset for this run.
  engine::Application::OnShutdown("late user", [] {
    // Ownership is stored on the device, while the level start goes only to the journal. After the
    // restart the first must still be there and the second must not.
    platform::local::Publisher().SetOwned("com.game.noads", true);
    platform::Publisher().LevelStarted(9);
  });
  world.Restart();
  // The first use of the platform in the new run. Its one entry shows that the journal works again
  // and holds nothing from the shutdown.
  platform::Haptics().Haptic(platform::HapticType::Selection);
  EXPECT_EQ(Journal::Count("publisher", "level-started"), 0);
  EXPECT_EQ(Journal::Count("haptics", "haptic"), 1);
  // What the store keeps on the device does survive, as after any restart.
  EXPECT_TRUE(platform::Publisher().IsProductOwned("com.game.noads"));
}

TEST_F(JournalTest, InstalledImplementationReplacesTheStandInUntilCleared) {
  struct CountingHaptics : platform::HapticsService {
    int* pulses;
    explicit CountingHaptics(int* p) : pulses(p) {}
    void SetHapticsActive(bool) override {}
    bool HapticsActive() override { return true; }
    void Haptic(platform::HapticType) override { ++*pulses; }
  };
  int pulses = 0;
  platform::SetHaptics(std::make_unique<CountingHaptics>(&pulses));
  platform::Haptics().Haptic(platform::HapticType::LightImpact);
  EXPECT_EQ(pulses, 1);
  EXPECT_EQ(Journal::Count("haptics", "haptic"), 0);
  platform::SetHaptics(nullptr);
  platform::Haptics().Haptic(platform::HapticType::LightImpact);
  EXPECT_EQ(pulses, 1);
  EXPECT_EQ(Journal::Count("haptics", "haptic"), 1);
}

// What `fennoclide --journal FILE` records of a short headless start: the
// boot initialises game analytics and the publisher SDK and waits for ready.
TEST_F(JournalTest, ShortHeadlessRunRecordsTheSdkInitialisationWithoutSecrets) {
  engine::Settings::Set("platform.publisher.sdkKey", "pub-key-7f3a91");
  engine::Settings::Set("platform.gameAnalytics.secretKey", "ga-secret-55d2");
  engine::Settings::Set("platform.attribution.appToken", "attr-token-c0ffee");
  const auto path = engine::Files::Join(world.dataDir(), "run.jsonl");
  ASSERT_TRUE(Journal::SetFile(path));
  // The frame between the two Initialize calls keeps them apart, and the order of the lines is
  // checked further down.
  platform::GameAnalytics().Initialize();
  world.Step();
  platform::Publisher().Initialize();
  bool ready = false;
  // Added after Initialize and still called, since ready comes on a later frame.
  platform::Publisher().AddReadyListener([&] { ready = true; });
  platform::Attribution().SendEvent("af_app_open_d1", {{"af_param_1", "a"}});
  world.Step(10);
  ASSERT_TRUE(ready);

  const auto lines = ReadLines(path);
  // Gives the position of the first line with this service and call, or -1 when there is none.
  auto at = [&](const char* service, const char* call) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i]["service"] == service && lines[i]["call"] == call) return static_cast<int>(i);
    return -1;
  };
  const int ga = at("game-analytics", "initialize");
  const int pub = at("publisher", "initialize");
  const int readyLine = at("publisher", "ready");
  const int rc = at("publisher", "remote-config-service-initialized");
  // With this position at 0 or more, the chain of greater-than checks also proves that the later
  // lines exist, as a missing one would be -1.
  ASSERT_GE(ga, 0);
  EXPECT_GT(pub, ga);
  EXPECT_GT(readyLine, pub);
  EXPECT_GT(rc, readyLine);
  // No call above initialises attribution by name, yet its line must be there.
  EXPECT_GE(at("attribution", "initialize"), 0);
  // The argument keeps its name and only its value is replaced, so a reader can still see that a
  // key was passed.
  EXPECT_EQ(lines[pub]["args"]["sdkKey"], Journal::kRedacted);
  EXPECT_EQ(lines[ga]["args"]["secretKey"], Journal::kRedacted);

  const std::string text = *engine::Files::ReadAll(path);
  // Searches the whole file and the engine log, because a secret could also slip out under another
  // argument name or in a message.
  for (const char* secret : {"pub-key-7f3a91", "ga-secret-55d2", "attr-token-c0ffee"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_FALSE(engine::Log::Contains(secret)) << secret;
  }
}

// `fennoclide --journal PATH` must never cost the player a file: the game's
// own files are refused however the path reaches them.
TEST_F(JournalTest, SetFileRefusesTheGamesFilesAndTakesNewFilesAndEarlierJournals) {
  namespace fs = std::filesystem;
  // Beside the data folder, not in it.
  const fs::path outside = world.dataDir() + "-out";
  // The sub folder has to exist for the path "sub/../settings.json" in the table to resolve.
  fs::create_directories(outside / "sub");
  // Cleans up in its destructor, so the folder also goes away when a failed ASSERT leaves the test
  // early.
  struct RemoveOutside {
    fs::path dir;
    ~RemoveOutside() { fs::remove_all(dir); }
  } removeOutside{outside};
  const std::string content = (outside / "content").string();
  fs::create_directories(content + "/resources/Shop");
  engine::Files::WriteAtomic(content + "/resources/Shop/item.json", R"({"price": 3})");
  // The content folder here, and the settings file loaded below, become files of the running game,
  // which is why the journal has to refuse them.
  engine::Resources::SetContentRoot(content);
  const std::string settings = (outside / "settings.json").string();
  engine::Files::WriteAtomic(settings, R"({"platform": {"journal": {"queries": true}}})");
  engine::Settings::LoadFile(settings);
  platform::local::Publisher().SetOwned("com.game.noads", true);  // the store's state file
  const std::string state = platform::StateFile::PathOf("platform-publisher.json");
  const std::string prefs = engine::Files::Join(world.dataDir(), "prefs.sqlite");
  engine::PlayerPrefs::SetInt("seen", 1);
  engine::PlayerPrefs::Save();
  ASSERT_TRUE(fs::exists(prefs));
  // A symlink can be followed back to its target, but a hard link has a path of its own outside
  // the data folder, so comparing paths is not enough to recognise it.
  fs::create_symlink(prefs, outside / "prefs-link");
  fs::create_hard_link(state, outside / "state-link");
  engine::Files::WriteAtomic((outside / "notes.txt").string(), "my own notes\n");
  Journal::Append("haptics", "haptic");
  // An earlier journal may be written again. It is told apart from the notes file by what is in
  // it, and an empty file is accepted as well.
  ASSERT_TRUE(Journal::WriteTo((outside / "earlier.jsonl").string()));
  engine::Files::WriteAtomic((outside / "empty.jsonl").string(), "");

  // The data folder is not closed as a whole: a new file in it is accepted and the game's existing
  // ones are refused. In the content folder even a new file is refused.
  const struct {
    std::string path;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {prefs, "data folder"},
      {state, "data folder"},
      {(outside / "prefs-link").string(), "data folder"},
      {(outside / "state-link").string(), "data folder"},
      {settings, "the settings file"},
      {(outside / "sub/../settings.json").string(), "the settings file"},
      {content + "/resources/Shop/item.json", "content folder"},
      {content + "/resources/new.jsonl", "content folder"},
      {(outside / "notes.txt").string(), "something other than a journal"},
      {(outside / "new.jsonl").string(), nullptr},
      {(outside / "earlier.jsonl").string(), nullptr},
      {(outside / "empty.jsonl").string(), nullptr},
      {engine::Files::Join(world.dataDir(), "new.jsonl"), nullptr},
      {"/dev/null", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto before = engine::Files::ReadAll(c.path);
    engine::Log::Clear();
    // Asked before SetFile, as Refusal only gives the reason and an empty text means that the path
    // would be taken.
    const std::string why = Journal::Refusal(c.path);
    const bool taken = Journal::SetFile(c.path);
    // Appended for refused paths too, so a file opened in spite of the refusal would show up as
    // changed contents below.
    Journal::Append("haptics", "haptic");
    // An empty path ends the streaming, so the next case starts with no file set.
    Journal::SetFile("");
    if (!c.refusal) {
      EXPECT_TRUE(taken);
      EXPECT_EQ(why, "");
      continue;
    }
    EXPECT_FALSE(taken);
    EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Journal: will not write " + c.path));
    EXPECT_EQ(engine::Files::ReadAll(c.path), before);
  }
  // The refusal must come before the file is opened, or an empty one would be left behind.
  EXPECT_FALSE(fs::exists(content + "/resources/new.jsonl"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("seen"), 1);
}

// On Linux /dev/full can be opened, but each write to it fails with "no space left". SetFile
// therefore succeeds and the error appears only with the first entry.
TEST_F(JournalTest, AFailedWriteIsLoggedOnceAndTheLostLinesAreCounted) {
  ASSERT_TRUE(Journal::SetFile("/dev/full"));
  EXPECT_EQ(Journal::FileError(), "");
  for (int i = 0; i < 3; ++i) Journal::Append("haptics", "haptic");
  // The count of lost lines goes on with each entry, here 3, while the log gets its message only
  // once.
  EXPECT_EQ(Journal::FileError(), "could not write /dev/full (No space left on device); 3 lines lost");
  EXPECT_EQ(engine::Log::Count("Journal: could not write /dev/full (No space left on device)"), 1);
  EXPECT_EQ(Journal::Count("haptics", "haptic"), 3) << "the lines kept in memory are whole";
  // A new file starts a new record.
  ASSERT_TRUE(Journal::SetFile(engine::Files::Join(world.dataDir(), "after.jsonl")));
  Journal::Append("haptics", "haptic");
  EXPECT_EQ(Journal::FileError(), "");
  // The three entries kept in memory are written to the new file first, and the one appended after
  // that makes 4.
  EXPECT_EQ(ReadLines(Journal::File()).size(), 4u);
}
