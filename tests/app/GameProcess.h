#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace app_test {

// The game's executable run as a child process, the way a player starts it:
// no shell, its stdout read back line by line through a pipe, its stderr
// shared with the test's. A child still running when this goes away is
// killed and reaped.
class GameProcess {
 public:
  // Throws std::runtime_error when the child cannot be started.
  GameProcess(const std::string& binary, const std::vector<std::string>& args);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The next whole line of stdout, without its newline; nothing when no line
  // came within `timeoutMs` or the output has ended (then AtEnd).
  std::optional<std::string> ReadLine(int timeoutMs);
  // The child closed its stdout (it exited or was killed) and every line was read.
  bool AtEnd() const { return atEnd_ && buffer_.empty(); }

  void Kill();
  // Reaps the child and returns its wait status (as waitpid gives it).
  int Wait();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool atEnd_ = false;
  std::optional<int> status_;
};

}  // namespace app_test
