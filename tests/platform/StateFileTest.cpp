#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"
#include "platform/StateFile.h"

namespace {
namespace fs = std::filesystem;

// One way the publisher's state file stops being readable for a start, and
// how it becomes readable again.
struct Blocker {
  const char* name;
  std::function<void(const std::string& path)> block;
  std::function<void(const std::string& path)> unblock;
};

void MoveAside(const std::string& path) { fs::rename(path, path + ".aside"); }
void MoveBack(const std::string& path) {
  fs::remove_all(path);
  fs::rename(path + ".aside", path);
}

// Plays a start with the file blocked and one after, in a child process
// that runs as an ordinary user (root reads whatever the permissions say).
// 0 when all went as it should; otherwise the number of the failed check.
int OwnedProductsSurviveABlockedStart(const Blocker& b) {
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 1;
  engine::testing::World world;
  platform::local::Publisher().SetOwned("com.game.noads", true);
  const std::string path = platform::StateFile::PathOf("platform-publisher.json");
  const auto saved = engine::Files::ReadAll(path);
  if (!saved) return 2;

  b.block(path);
  world.Restart();
  if (platform::Publisher().IsProductOwned("com.game.noads")) return 3;
  if (!engine::Log::Contains(engine::LogLevel::Error, path)) return 4;
  // Bought during the blocked start: owned for the session, never written.
  platform::local::Publisher().SetOwned("com.game.gems", true);
  if (!platform::Publisher().IsProductOwned("com.game.gems")) return 5;
  b.unblock(path);
  if (engine::Files::ReadAll(path) != saved) return 6;

  world.Restart();
  if (!platform::Publisher().IsProductOwned("com.game.noads")) return 7;
  if (platform::Publisher().IsProductOwned("com.game.gems")) return 8;
  // Readable again, the file takes saves again.
  platform::local::Publisher().SetOwned("com.game.gems", true);
  world.Restart();
  if (!platform::Publisher().IsProductOwned("com.game.gems")) return 9;
  return 0;
}

TEST(StateFileTest, AnUnreadableFileIsLeftAsItIsAndReadAgainOnceItCanBe) {
  const Blocker blockers[] = {
      {"no read permission", [](const std::string& p) { fs::permissions(p, fs::perms::none); },
       [](const std::string& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); }},
      {"a folder in its place",
       [](const std::string& p) {
         MoveAside(p);
         fs::create_directory(p);
       },
       MoveBack},
      {"bigger than any state",
       [](const std::string& p) {
         MoveAside(p);
         // Sparse: no disk is used.
         std::FILE* f = std::fopen(p.c_str(), "w");
         if (f) std::fclose(f);
         fs::resize_file(p, 17u << 20);
       },
       MoveBack},
  };
  for (const auto& b : blockers) {
    SCOPED_TRACE(b.name);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(OwnedProductsSurviveABlockedStart(b));
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check number";
  }
}

}  // namespace
