/*
 * Spawns a child with its stdout on a pipe, turns the bytes into lines and reaps the child once.
 * ReadLine gathers chunks in buffer_ and goes on handing out lines after the child has died, until
 * the pipe is drained. status_ is empty until Wait has reaped the child, and Kill and the
 * destructor go by it.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace app_test {

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the child's stdout; both pipe ends close at exec.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);

  std::vector<std::string> argvStore{binary};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  // These pointers go into argvStore's strings, so argvStore must be complete before this loop and
  // outlive the spawn call.
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  const int rc = ::posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent's write end is closed as well; while it stayed open, read would never report the
  // end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    throw std::runtime_error("cannot start " + binary + ": " + std::strerror(rc));
  }
  out_ = fds[0];
}

GameProcess::~GameProcess() {
  if (!status_) {
    Kill();
    Wait();
  }
  if (out_ >= 0) ::close(out_);
}

std::optional<std::string> GameProcess::ReadLine(int timeoutMs) {
  for (;;) {
    // Buffered lines go out before any polling: after a chunk "a\nb\nc", two calls return "a" and
    // "b" at once and "c" waits for more.
    if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    if (atEnd_) {
      // A last line without its newline (the child died while writing it).
      if (buffer_.empty()) return std::nullopt;
      std::string line = std::move(buffer_);
      buffer_.clear();
      return line;
    }
    pollfd p{out_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t n = ::read(out_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Loops once more so that what is left in the buffer is still returned.
      atEnd_ = true;
      continue;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

void GameProcess::Kill() {
  // Once reaped, the pid may belong to another process, so no signal is sent.
  if (!status_ && pid_ > 0) ::kill(pid_, SIGKILL);
}

int GameProcess::Wait() {
  // A child can be reaped only once, so later calls return the stored status.
  if (status_) return *status_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
  return status;
}

}  // namespace app_test
