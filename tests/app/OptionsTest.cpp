/*
 * Runs the built game binary as a child process and checks what a shell would see of it: the exit
 * code, both output streams and the files it leaves or keeps. Each test gets a new temporary
 * folder; Start forks and execs with the two streams sent to files in that folder, Wait reaps the
 * process and reads the files back, and Run chains the two. Start truncates the same two files
 * every time, so one child has to be collected before the next is started.
 */
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
namespace fs = std::filesystem;

struct Outcome {
  int code = -1;  // exit code; -1 when the process did not exit by itself
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike to the callers.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a preference store holds, row by row. Every run of the game opens its
// store (which bumps SQLite's change counter), so a kept store is compared by
// its rows, not its bytes.
std::string Rows(const fs::path& store) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // quote() renders a value as an SQL literal, so the text '1' and the number 1 stay apart and a
    // NULL comes back as the word NULL, not as a null pointer. ORDER BY makes the result
    // independent of how the rows are stored.
    if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM prefs ORDER BY key", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW)
        rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + "=" +
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + "\n";
    }
    // Finalizing or closing a null handle does nothing in SQLite, so the paths where the open or
    // the prepare failed share this cleanup.
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  // A store overwritten with something else yields no rows; the first 16 bytes then stand in for
  // them, so the comparison still sees a change and the failure shows what the file now starts
  // with.
  return rows.empty() ? "(no rows: " + Slurp(store).substr(0, 16) + ")" : rows;
}

// Runs the game as a player would from a shell, in a folder of its own.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and `dir` can be set
    // only after the call.
    std::string pattern = (fs::temp_directory_path() / "fen-options-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // Only the name is set here. The folder is not created, which lets a test take its absence as
    // proof that nothing started.
    dataDir = (dir / "data").string();
    // No network in a test: the boot's probe is left unset.
    settings = Write("settings.json", R"({"probe": {"url": ""}})");
  }
  void TearDown() override {
    // With an error_code, a removal that fails does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed to a child.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }

  // Starts the game with its temporary folder under `dir`; Wait collects it.
  pid_t Start(std::vector<std::string> args) {
    args.insert(args.begin(), FEN_APP_BINARY);
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must not change from here until execv
    // has read them. The null added after the loop is the end mark execv needs.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Pending stdio output is written out before the fork, so the child does not start with a copy
    // of it.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // execv returns only when it fails; the child then leaves with 127, the shell's code for a
    // command it cannot run. _exit keeps it from running the exit handlers it inherited from the
    // test process.
    if (pid == 0) {
      const int o = ::open((dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = ::open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(o, 1);
      ::dup2(e, 2);
      ::setenv("TMPDIR", dir.c_str(), 1);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    return pid;
  }
  Outcome Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome r;
    // A process killed by a signal gives -1, so a death by SIGINT is not mistaken for an orderly
    // exit with code 130.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(dir / "stdout.txt");
    r.err = Slurp(dir / "stderr.txt");
    return r;
  }
  Outcome Run(std::vector<std::string> args) { return Wait(Start(std::move(args))); }

  fs::path dir;
  std::string dataDir;
  std::string settings;
};

TEST_F(OptionsTest, ABadValueIsOneReadableLineAndExitCodeTwo) {
  const struct {
    const char* option;
    const char* value;
    const char* line;
  } cases[] = {
      {"--levels", "0", "fennoclide: --levels: must be a whole number of 1 or more, not 0"},
      {"--levels", "99999999999", "fennoclide: --levels: must be a whole number of 1 or more, not 99999999999"},
      {"--frames", "0", "fennoclide: --frames: must be a whole number of 1 or more, not 0"},
      {"--frames", "-5", "fennoclide: --frames: must be a whole number of 1 or more, not -5"},
      {"--seed", "", "fennoclide: --seed: must be a whole number from 0 to 4294967295, not \"\""},
      {"--seed", "x", "fennoclide: --seed: must be a whole number from 0 to 4294967295, not x"},
      {"--seed", "-1", "fennoclide: --seed: must be a whole number from 0 to 4294967295, not -1"},
      {"--seed", "4294967296", "fennoclide: --seed: must be a whole number from 0 to 4294967295, not 4294967296"},
  };
  // No shell is involved, so the empty seed arrives as a real, empty argument. The limit of
  // 4294967295 is 2^32 - 1, and the last case is one above it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
    const Outcome r = Run({c.option, c.value, "--data-dir", dataDir});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, std::string(c.line) + "\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(dataDir)) << "nothing starts on a bad option";
}

TEST_F(OptionsTest, FramesExitCodeTellsAFailedBootAndALostJournal) {
  const std::string badQuality = Write("bad-quality.json", R"({"probe": {"url": ""}, "quality": {"level": "best"}})");
  const struct {
    const char* name;
    std::vector<std::string> extra;
    int code;
    const char* err;  // a line of stderr; nullptr: none
  } cases[] = {
      {"a clean boot", {"--settings", settings}, 0, nullptr},
      {"a settings value the boot cannot use", {"--settings", badQuality}, 1,
       "fennoclide: the boot failed: "},
      {"a journal on a full disk", {"--settings", settings, "--journal", "/dev/full"}, 3,
       "fennoclide: the journal could not write /dev/full (No space left on device); "},
  };
  // A failed boot or a lost journal must not cut the run short: all three cases still report 400
  // frames, and only the exit code and stderr tell them apart. /dev/full is the Linux device that
  // opens normally but fails writes with "No space left on device".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--headless", "--frames", "400", "--data-dir", dataDir};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Outcome r = Run(args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.out.find("fennoclide: ran 400 frames"), std::string::npos) << r.out;
    if (c.err) {
      // The leading newline asks that the message start a line of its own, after at least one
      // earlier line.
      EXPECT_NE(r.err.find(std::string("\n") + c.err), std::string::npos) << r.err;
    }
  }
  EXPECT_NE(Run({"--headless", "--frames", "400", "--data-dir", dataDir, "--settings", badQuality})
                .err.find("the boot failed: " + badQuality + ": field 'quality.level'"),
            std::string::npos);
}

TEST_F(OptionsTest, JournalOntoADataFileIsRefusedAndTheFileKept) {
  // This first run creates the preference store. It also creates the data folder, without which
  // the path through "data/.." below would not resolve.
  ASSERT_EQ(Run({"--headless", "--frames", "2", "--data-dir", dataDir, "--settings", settings}).code, 0);
  const std::string prefs = dataDir + "/prefs.sqlite";
  ASSERT_TRUE(fs::exists(prefs));
  // The last target is the settings file again under another spelling, so a refusal that merely
  // compared path strings would miss it.
  for (const std::string& target : {prefs, settings, dataDir + "/../settings.json"}) {
    SCOPED_TRACE(target);
    const auto kept = [&] { return target == prefs ? Rows(target) : Slurp(target); };
    const std::string before = kept();
    const Outcome r =
        Run({"--headless", "--frames", "2", "--data-dir", dataDir, "--settings", settings, "--journal", target});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("fennoclide: --journal: will not write " + target + ": "), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(kept(), before);
  }
}

// Ctrl-C, kill or a closed terminal during an autoplay: the normal cleanup
// runs (its temporary data folder goes) and the exit code is the signal's.
TEST_F(OptionsTest, AStopSignalRemovesTheAutoplaysFolderAndExitsWithTheSignalsCode) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    const std::string journal = (dir / "journal.jsonl").string();
    // The journal of the previous signal's run would otherwise pass at once for this run's first
    // line.
    fs::remove(journal);
    const pid_t pid = Start({"--headless", "--levels", "3", "--settings", settings, "--journal", journal});
    // No --data-dir is given, so the game makes its own folder under TMPDIR, which Start points at
    // `dir`, and names it after its process id.
    const fs::path fresh = dir / ("fennoclide-autoplay-" + std::to_string(pid));
    // The first journal line is written by the first frame, after the
    // handler is in place.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // The journal does not exist at first; the error_code turns that into "not yet" where the
    // plain overload would throw.
    auto written = [&] {
      std::error_code ec;
      const auto size = fs::file_size(journal, ec);
      return !ec && size > 0;
    };
    while (!written() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (!fs::is_directory(fresh)) {
      ::kill(pid, SIGKILL);
      // The killed child is reaped before FAIL leaves the test, so it is gone when TearDown
      // removes the folder.
      Wait(pid);
      FAIL() << "the run did not start";
    }
    ::kill(pid, sig);
    const Outcome r = Wait(pid);
    // With Linux signal numbers this is 130 for SIGINT (2), 143 for SIGTERM (15) and 129 for
    // SIGHUP (1).
    EXPECT_EQ(r.code, 128 + sig) << r.err;
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_NE(r.err.find(std::string("fennoclide: stopped by SIG") + sigabbrev_np(sig) + "\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("unfinished"), std::string::npos) << "a stopped level is no result: " << r.out;
  }
}

}  // namespace
