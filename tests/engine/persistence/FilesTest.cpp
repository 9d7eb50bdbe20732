/*
 * Runs the file helpers against real folders and checks both what they return and what is left on
 * disk. Cases that need changed permissions or limits run in a child process, whose exit code
 * carries the result back, so the test process keeps its own user and limits. The parent then
 * looks at the same files to see that a failed write left the old contents and no extra entry. Log
 * lines are captured in memory, so a message logged in a child has to be checked in that child.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/engine/persistence/TempDir.h"

namespace {
using engine::Files;
using engine::Log;
using persistence_test::RunInChild;
using persistence_test::TempDir;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by the whole process, so lines from an earlier test would otherwise
    // satisfy or break the log checks here.
    Log::SetConsole(false);
    Log::Clear();
  }
  // Names in the folder, to see that no temporary file is left behind.
  std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; sorting makes the result comparable with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir dir;
};

TEST_F(FilesTest, WriteAtomicCreatesAndReplacesWholeFiles) {
  const std::string file = dir / "save.dat";
  // The explicit length keeps all five bytes: 'a', NUL, 'b', 0xff and newline. Without it the
  // string would end at the NUL and hold only "a".
  const std::string binary("a\0b\xff\n", 5);
  // The longer text goes first, so a write that failed to drop the old tail would show up in the
  // next comparison.
  ASSERT_TRUE(Files::WriteAtomic(file, "first version, longer than the second"));
  ASSERT_TRUE(Files::WriteAtomic(file, binary));
  EXPECT_EQ(Files::ReadAll(file), binary);
  ASSERT_TRUE(Files::WriteAtomic(file, ""));
  EXPECT_EQ(Files::ReadAll(file), "");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"save.dat"});

  EXPECT_EQ(Files::ReadAll(dir / "absent"), std::nullopt);
  EXPECT_EQ(Files::ReadAll(dir.path().string()), std::nullopt);  // a folder is not a file
}

TEST_F(FilesTest, WriteAtomicKeepsTheOldFileWhenTheFolderIsNotWritable) {
  const fs::path folder = dir.path() / "locked";
  const std::string file = dir.Write("locked/save.dat", "old");
  // Root ignores folder permissions, so the child drops to an ordinary user.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  // Read and execute without write: save.dat can still be reached and read, but no entry can be
  // created, renamed or removed in the folder.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  int status = RunInChild([&] {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Exit codes: 0 the write was refused, 1 it succeeded, 2 the user could not be dropped, 3 the
    // old file could not be read.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    if (Files::ReadAll(file) != "old") return 3;  // the folder is reachable, only not writable
    return Files::WriteAtomic(file, "new") ? 1 : 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "WriteAtomic did not report the failure";
  EXPECT_EQ(Files::ReadAll(file), "old");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"save.dat"});
}

TEST_F(FilesTest, WriteAtomicKeepsTheOldFileWhenWritingFails) {
  const std::string file = dir.Write("save.dat", "old");
  const std::string big(64 * 1024, 'x');
  // A file size limit makes the write itself fail, as a full disk would.
  int status = RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // The 65536 bytes of `big` pass this 4096 byte limit. With SIGXFSZ ignored the write returns
    // an error; by default the signal would kill the child before WriteAtomic could report
    // anything.
    rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    bool ok = Files::WriteAtomic(file, big);
    return !ok && Log::Contains(engine::LogLevel::Error, file) && Log::Contains("File too large") ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Files::ReadAll(file), "old");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"save.dat"});

  // A target folder that does not exist fails cleanly too.
  EXPECT_FALSE(Files::WriteAtomic(dir / "no/such/save.dat", "x"));
  EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "no/such/save.dat"));
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadableAndRefusesOversizeFilesUnread) {
  const std::string text = dir.Write("state.json", "{\"a\": 1}");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");
  const struct {
    const char* name;
    std::string path;
    // Largest size accepted, in bytes and inclusive: the 8 byte state.json passes with 8 and is
    // refused with 7.
    std::size_t limit;
    Files::ReadStatus status;
    const char* error;
  } cases[] = {
      {"a file", text, 64, Files::ReadStatus::Ok, ""},
      {"a file exactly at the limit", text, 8, Files::ReadStatus::Ok, ""},
      {"absent", dir / "absent.json", 64, Files::ReadStatus::Missing, "not found"},
      {"under a file", text + "/inner", 64, Files::ReadStatus::Missing, "not found"},
      {"a folder", dir / "folder", 64, Files::ReadStatus::NotAFile, "is a folder"},
      // Opening a FIFO with no writer must not hang.
      {"a FIFO", dir / "pipe", 64, Files::ReadStatus::NotAFile, "not a regular file"},
      {"one byte too big", text, 7, Files::ReadStatus::TooBig, "is 8 bytes, more than the 7 allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = Files::Read(c.path, c.limit);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.ok(), c.status == Files::ReadStatus::Ok);
    // A failed read hands back no bytes, not even a part of a file that is too big.
    EXPECT_EQ(r.bytes, r.ok() ? "{\"a\": 1}" : "");
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }

  // Root reads whatever the permissions say, so the child drops to an ordinary user.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  // This replaces all permission bits, so even the owner may not read the file.
  fs::permissions(text, fs::perms::owner_write);
  int status = RunInChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    const auto r = Files::Read(text, 64);
    return r.status == Files::ReadStatus::Unreadable && r.error.find("Permission denied") != std::string::npos ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "an unreadable file did not read as Unreadable";
  EXPECT_TRUE(Log::Lines().empty()) << "Read leaves the logging to its caller";
}

TEST_F(FilesTest, EnsureDirectoryCreatesNestedFoldersAndRefusesFiles) {
  EXPECT_TRUE(Files::EnsureDirectory(dir / "a/b/c"));
  EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
  EXPECT_TRUE(Files::EnsureDirectory(dir / "a/b/c"));  // already there
  const std::string file = dir.Write("plain", "x");
  EXPECT_FALSE(Files::EnsureDirectory(file));
  EXPECT_FALSE(Files::EnsureDirectory(file + "/sub"));
}

TEST_F(FilesTest, DefaultDataDirFollowsXdgDataHome) {
  // Copies the value, since a later setenv may invalidate the pointer from getenv. An unset
  // variable becomes nullopt, distinct from one set to an empty string.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v) ::setenv(name, v->c_str(), 1);
    else ::unsetenv(name);
  };
  // The environment belongs to the whole process, so both values are taken before the first
  // change. The checks up to the restore are EXPECT, which carries on after a failure; an ASSERT
  // would return early and leave the changed values to later tests.
  const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");

  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(Files::DefaultDataDir(), "/xdg/data/fennoclide");
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(Files::DefaultDataDir(), "/home/player/.local/share/fennoclide");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Files::DefaultDataDir(), "/home/player/.local/share/fennoclide");
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);

  EXPECT_EQ(Files::Join("a", "b.json"), "a/b.json");
  EXPECT_EQ(Files::Join("a/", "b"), "a/b");
  EXPECT_EQ(Files::Join("", "b"), "b");
}

}  // namespace
