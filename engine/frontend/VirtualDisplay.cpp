/*
 * Starts an Xvfb child process, learns its display number through a pipe and points DISPLAY at it.
 * The constructor saves the old DISPLAY, looks for the program on PATH and hands over to Start; if
 * that yields no server, it falls back to a DISPLAY that was already set. A positive pid_ marks a
 * server this object owns, and the destructor uses it to decide whether there is anything to stop
 * and restore.
 */
#include "engine/frontend/VirtualDisplay.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::frontend {
namespace {

// Tries the PATH entries in order and returns the first executable match, or an empty string when
// there is none. An empty entry stands for the current directory.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::filesystem::path p = std::filesystem::path(dir.empty() ? "." : dir) / program;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

// How long Xvfb may take to say which display it took.
constexpr int kStartTimeoutMs = 15000;

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  const char* d = std::getenv("DISPLAY");
  // Kept apart from the value, because a DISPLAY that was set but empty has to be put back as
  // empty rather than removed.
  hadDisplay_ = d != nullptr;
  if (d) previousDisplay_ = d;
  const std::string xvfb = FindOnPath("Xvfb");
  if (!xvfb.empty() && Start(xvfb, width, height)) return;
  if (d && *d) {
    name_ = d;
    return;
  }
  if (xvfb.empty()) error_ = "no display: DISPLAY is not set and Xvfb is not installed (package xvfb)";
}

bool VirtualDisplay::Start(const std::string& xvfb, int width, int height) {
  int fds[2];
  if (::pipe(fds) != 0) {
    error_ = std::string("no display: cannot start Xvfb: ") + std::strerror(errno);
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The child inherits the write end under this same number, since pipe() leaves it open across
  // exec. Both strings are built before the fork so that the child has nothing to allocate.
  const std::string fd = std::to_string(fds[1]);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    // Its own process group: a Ctrl-C meant for the tests does not reach it
    // first; and it goes when this process does, however that ends.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  if (pid_ < 0) {
    ::close(fds[0]);
    error_ = std::string("no display: cannot start Xvfb: ") + std::strerror(errno);
    return false;
  }
  // Xvfb writes the display number once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The number may arrive in pieces, so reading goes on until the newline: "99\n" becomes ":99".
  // With the parent's write end closed, a child that exits early ends the loop through a read of 0
  // instead of the timeout.
  while (number.find('\n') == std::string::npos && ::poll(&p, 1, kStartTimeoutMs) > 0) {
    char buf[32];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (number.empty()) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    // Back to -1 after the child is reaped, so that ownServer() is false and the destructor does
    // not signal a pid that is no longer ours.
    pid_ = -1;
    error_ = "no display: Xvfb (" + xvfb + ") did not start";
    return false;
  }
  name_ = ":" + number;
  ::setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

VirtualDisplay::~VirtualDisplay() {
  // DISPLAY is changed only when Start succeeds, so without a server there is nothing to restore.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  if (hadDisplay_)
    ::setenv("DISPLAY", previousDisplay_.c_str(), 1);
  else
    ::unsetenv("DISPLAY");
}

}  // namespace engine::frontend
