// A player's progress survives the game being killed at any moment: the
// executable plays on a fresh data folder, is killed with SIGKILL, and the
// next start must still have every level the killed run reported won.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveSystem.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/persistence/TempDir.h"

namespace {

namespace fs = std::filesystem;
using app_test::GameProcess;
using persistence_test::TempDir;

constexpr const char* kSeed = "7";
// Four attempts from a fresh folder stay below level 5, the first snow race,
// whose win replays its level instead of advancing the saved one.
constexpr int kLevels = 4;
// A whole run takes seconds of wall time even under the sanitizers.
constexpr auto kRunLimit = std::chrono::minutes(5);

// The killed run's frame and races, read from the journal it streams
// (flushed entry by entry, so it holds all the child did before it died).
class JournalTail {
 public:
  explicit JournalTail(std::string path) : path_(std::move(path)) {}
  ~JournalTail() {
    if (fd_ >= 0) ::close(fd_);
  }
  JournalTail(const JournalTail&) = delete;
  JournalTail& operator=(const JournalTail&) = delete;

  // Reads the entries written since the last call.
  void Poll() {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    char chunk[1 << 16];
    ssize_t n;
    while ((n = ::read(fd_, chunk, sizeof chunk)) > 0) pending_.append(chunk, static_cast<size_t>(n));
    size_t begin = 0;
    for (size_t nl; (nl = pending_.find('\n', begin)) != std::string::npos; begin = nl + 1)
      Take(std::string_view(pending_).substr(begin, nl - begin));
    pending_.erase(0, begin);
  }

  long frame() const { return frame_; }
  // Frames at which each race started (the start tap), in order.
  const std::vector<long>& raceStarts() const { return raceStarts_; }
  int raceEnds() const { return raceEnds_; }

 private:
  void Take(std::string_view line) {
    const auto entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_discarded()) return;
    frame_ = entry.value("frame", frame_);
    const std::string call = entry.value("call", "");
    if (call == "level-started") raceStarts_.push_back(frame_);
    if (call == "level-completed" || call == "level-failed") ++raceEnds_;
  }

  std::string path_;
  int fd_ = -1;
  std::string pending_;
  long frame_ = 0;
  std::vector<long> raceStarts_;
  int raceEnds_ = 0;
};

// The level a line reports won; 0 for any other line.
int WonLevel(const std::string& line) {
  const std::string tail = "  result win";
  if (line.rfind("level ", 0) != 0 || line.size() < tail.size() ||
      line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return 0;
  return std::stoi(line.substr(6));
}

enum class Trigger {
  AtFrame,   // once the journal reaches frame `n`
  IntoRace,  // `frames` frames after race `n` started
  AfterWin,  // as soon as the `n`th won line is read
  AfterLevel,  // as soon as the `n`th level line is read, won or lost
};
enum class Lands { Anywhere, InBoot, InRace };

struct KillPoint {
  std::string name;
  Trigger trigger;
  long n;
  long frames = 0;
  Lands lands = Lands::Anywhere;  // where the kill must have landed for the row to mean what it says
};

std::ostream& operator<<(std::ostream& os, const KillPoint& p) { return os << p.name; }

std::vector<KillPoint> KillPoints() {
  // Anywhere from the boot to the last race of a run.
  std::mt19937 rng(20260611);
  const long seededFrame = std::uniform_int_distribution<long>(1, 11000)(rng);
  return {
      {"DuringTheBoot", Trigger::AtFrame, 120, 0, Lands::InBoot},
      {"MidRace", Trigger::IntoRace, 2, 600, Lands::InRace},
      // The level end was just reported: the worst moment.
      {"RightAfterTheFirstWin", Trigger::AfterWin, 1},
      // The run's last line: the process is on its way out. Counted by
      // level, not by win, so a seed that loses a level still gets here.
      {"RightAfterTheLastLevel", Trigger::AfterLevel, kLevels},
      {"AtASeededFrame", Trigger::AtFrame, seededFrame},
  };
}

bool Reached(const KillPoint& p, const JournalTail& journal, int wins, int levels) {
  switch (p.trigger) {
    case Trigger::AtFrame: return journal.frame() >= p.n;
    case Trigger::IntoRace: {
      const auto& starts = journal.raceStarts();
      return static_cast<long>(starts.size()) >= p.n && journal.frame() >= starts[p.n - 1] + p.frames;
    }
    case Trigger::AfterWin: return wins >= p.n;
    case Trigger::AfterLevel: return levels >= p.n;
  }
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out.empty() ? " (none)" : out;
}

std::vector<std::string> DamagedStores(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".damaged-") != std::string::npos) found.push_back(name);
  }
  return found;
}

// What a start of the game finds in `dir`: the saved level, and the play
// records as PlayerData loads them.
struct Found {
  int level = 0;
  bool recordsFile = false;
  bool recordsIgnored = false;
  size_t records = 0;
};

Found OpenAsTheGameDoes(const fs::path& dir) {
  engine::Log::SetConsole(false);
  engine::AppConfig config;
  config.dataDir = dir.string();
  engine::Application::Init(config);
  Found found;
  found.level = Kvh::Save::SaveSystem::Level();
  found.recordsFile = fs::exists(dir / PlayerData::kFileName);
  const PlayerData* records = engine::GameObject::Create("GameManager")->AddComponent<PlayerData>();
  found.records = records->brickCount.size();
  found.recordsIgnored = engine::Log::Contains(engine::LogLevel::Warning, "Play records file");
  engine::Application::Shutdown();
  return found;
}

class KillTest : public ::testing::TestWithParam<KillPoint> {};

TEST_P(KillTest, TheNextStartKeepsEveryLevelReportedWon) {
  const KillPoint& point = GetParam();
  TempDir data;
  TempDir scratch;
  const std::string journalFile = scratch / "journal.jsonl";

  std::vector<std::string> lines;
  int wins = 0;
  int levels = 0;
  int lastWon = 0;
  JournalTail journal(journalFile);
  {
    GameProcess game(FEN_APP_BINARY, {"--headless", "--levels", std::to_string(kLevels), "--seed", kSeed,
                                      "--data-dir", data.path().string(), "--journal", journalFile});
    const auto take = [&](const std::string& line) {
      lines.push_back(line);
      if (line.rfind("level ", 0) == 0) ++levels;
      if (const int won = WonLevel(line)) {
        ++wins;
        lastWon = won;
      }
    };
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    bool killed = false;
    while (!killed && !game.AtEnd() && std::chrono::steady_clock::now() < deadline) {
      if (auto line = game.ReadLine(2)) take(*line);
      journal.Poll();
      if (Reached(point, journal, wins, levels)) {
        game.Kill();
        killed = true;
      }
    }
    ASSERT_TRUE(killed) << "the run ended (or ran out of time) at frame " << journal.frame()
                        << " before the kill point; it reported:" << Joined(lines);
    // Whatever reached the pipe before the kill was reported too.
    while (!game.AtEnd())
      if (auto line = game.ReadLine(1000)) take(*line);
    const int status = game.Wait();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
  }
  journal.Poll();
  SCOPED_TRACE("killed at frame " + std::to_string(journal.frame()) + " after:" + Joined(lines));
  const auto started = static_cast<long>(journal.raceStarts().size());
  if (point.lands == Lands::InBoot) {
    ASSERT_EQ(started, 0) << "the kill landed after the boot";
  }
  if (point.lands == Lands::InRace) {
    ASSERT_TRUE(started == point.n && journal.raceEnds() == point.n - 1) << "the kill landed outside race " << point.n;
  }

  const Found found = OpenAsTheGameDoes(data.path());
  EXPECT_EQ(DamagedStores(data.path()), std::vector<std::string>{}) << "the store was moved aside as damaged";
  EXPECT_GE(found.level, lastWon) << "a level reported won was lost";
  EXPECT_GE(found.level, wins);
  // Each win adds a record and writes the file before the line goes out.
  if (wins > 0) {
    EXPECT_TRUE(found.recordsFile) << "levels were won but there is no play records file";
  }
  EXPECT_FALSE(found.recordsIgnored) << "the play records file does not decode";
  EXPECT_GE(found.records, static_cast<size_t>(wins));

  // The next start plays on from the saved level.
  GameProcess next(FEN_APP_BINARY,
                   {"--headless", "--levels", "1", "--seed", kSeed, "--data-dir", data.path().string()});
  std::optional<std::string> first;
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  while (!first && !next.AtEnd() && std::chrono::steady_clock::now() < deadline) first = next.ReadLine(100);
  ASSERT_TRUE(first) << "the next start reported no level";
  ASSERT_EQ(first->rfind("level ", 0), 0u) << *first;
  EXPECT_EQ(std::stoi(first->substr(6)), found.level + 1) << *first;
  while (!next.AtEnd() && std::chrono::steady_clock::now() < deadline) next.ReadLine(1000);
  ASSERT_TRUE(next.AtEnd()) << "the next start ran out of time";
  const int status = next.Wait();
  EXPECT_TRUE(WIFEXITED(status)) << "the next start did not exit by itself: wait status " << status;
  EXPECT_EQ(DamagedStores(data.path()), std::vector<std::string>{}) << "the next start moved the store aside";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, KillTest, ::testing::ValuesIn(KillPoints()),
                         [](const ::testing::TestParamInfo<KillPoint>& info) { return info.param.name; });

}  // namespace
