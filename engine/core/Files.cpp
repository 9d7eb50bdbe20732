/*
 * Reads and writes whole files and finds or prepares the folders that hold them. Writing goes
 * through a temporary file that is flushed, closed and then renamed, and a failure before or at
 * the rename removes it and is logged. Read reports a status instead of logging, while ReadAll
 * reduces failures to nullopt. The only state shared between calls is the counter that keeps
 * temporary names apart.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string ErrnoText(int err) { return std::strerror(err); }

// Writes everything, retrying short writes and interrupted calls.
bool WriteFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write may take only part of the data, so p and left advance by what it accepted. A signal
    // that interrupts it before any byte is written gives EINTR, and the same range is tried
    // again.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here is not worth failing the write.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
  // The process id separates processes and the counter separates calls within one, so concurrent
  // writers get different names, such as .save.json.tmp-1234-0 and .save.json.tmp-1234-1.
  static std::atomic<unsigned> counter{0};
  fs::path target(path);
  // A bare file name has no parent path, so the current folder is used. The temporary file must
  // share the target's folder because rename cannot cross file systems.
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "." + std::string.
  std::string tempName(".");
  tempName.append(target.filename().string()).append(".tmp-").append(std::to_string(::getpid()));
  tempName.append("-").append(std::to_string(counter++));
  fs::path temp = dir / tempName;

  auto fail = [&](std::string_view step, int err) {
    Log::Error("Files: could not write " + path + " (" + std::string(step) + ": " + ErrnoText(err) +
               "); the old file is kept");
    return false;
  };

  // O_EXCL makes the open fail if the name already exists, rather than write into another file.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create temporary file", errno);
  bool ok = WriteFully(fd, bytes);
  // Saved at once, since close and unlink may overwrite errno. The value only matters when ok is
  // false.
  int err = errno;
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  // close can still report a write error. Testing ok keeps the first error when an earlier step
  // has already failed.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail("write temporary file", err);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    return fail("rename over target", err);
  }
  SyncDirectory(dir);
  return true;
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file inserts nothing and sets failbit on out, not badbit on in, so it yields an empty
  // string rather than nullopt.
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

Files::ReadResult Files::Read(const std::string& path, std::size_t maxBytes) {
  ReadResult r;
  auto fail = [&](ReadStatus status, std::string error) {
    r.status = status;
    r.error = std::move(error);
    r.bytes.clear();
    return r;
  };
  // Non-blocking so that a FIFO put in the file's place cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (err == ENOENT || err == ENOTDIR) return fail(ReadStatus::Missing, "not found");
    return fail(ReadStatus::Unreadable, "cannot be read (" + ErrnoText(err) + ")");
  }
  // Closes fd on each return below, early failures included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(ReadStatus::Unreadable, "cannot be read (" + ErrnoText(errno) + ")");
  if (S_ISDIR(st.st_mode)) return fail(ReadStatus::NotAFile, "is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return fail(ReadStatus::NotAFile, "is not a regular file");
  const std::string limit = std::to_string(maxBytes);
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return fail(ReadStatus::TooBig, "is " + std::to_string(st.st_size) + " bytes, more than the " + limit + " allowed");
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  // Read to the end, not to the size seen: the file may still be growing.
  char chunk[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(ReadStatus::Unreadable, "cannot be read (" + ErrnoText(errno) + ")");
    }
    if (n == 0) return r;
    // Checked before appending, so bytes never holds more than maxBytes. With a limit of 10 and 8
    // bytes held, a read of 2 fits and a read of 3 fails.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes)
      return fail(ReadStatus::TooBig, "grew past the " + limit + " bytes allowed while it was read");
    r.bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

bool Files::EnsureDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The folder itself is tested because create_directories also returns false when it already
  // existed.
  if (!fs::is_directory(path, ec)) {
    Log::Error("Files: could not create folder " + path + (ec ? " (" + ec.message() + ")" : ""));
    return false;
  }
  // Creating an entry in a folder needs both write and search permission.
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    Log::Error("Files: folder " + path + " is not writable");
    return false;
  }
  return true;
}

std::string Files::DefaultDataDir() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return Join(xdg, "fennoclide");
  const char* home = std::getenv("HOME");
  // An unset and an empty HOME are treated alike: the user database is asked next, and the
  // temporary folder is the last resort.
  std::string homeDir = home && *home ? home : "";
  if (homeDir.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) homeDir = pw->pw_dir;
  }
  if (homeDir.empty()) return Join(fs::temp_directory_path().string(), "fennoclide");
  return Join(Join(homeDir, ".local/share"), "fennoclide");
}

std::string Files::Join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  return (fs::path(a) / fs::path(b)).string();
}

}  // namespace engine
