/*
 * Keeps a process-wide record of service calls and events, in memory and optionally as JSON lines
 * in a file. Append stamps an entry, streams it if a file is set, then stores it; the lookups scan
 * the stored entries from the oldest on. SetFile asks Refusal before it opens a path, because
 * opening truncates. The first failed write closes the file, and later lines are only counted
 * until SetFile or Reset clears the failure.
 */
#include "platform/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "platform/JournalEntry.h"
#include "platform/Support.h"

namespace fs = std::filesystem;

namespace platform {
namespace {
// A non-empty fileName means streaming was accepted. It stays set after a write failure, when fd
// is already -1, so that FileError can still name the file.
struct JournalState {
  std::vector<JournalEntry> lines;
  bool keep = true;
  std::string fileName;
  int fd = -1;            // the file being streamed to
  std::string failure;    // why writing it stopped; empty while it goes on
  long long lost = 0;     // lines that never reached it
};

JournalState& State() {
  static JournalState s;
  return s;
}

// Setting fd to -1 makes a second call harmless; otherwise it could close a number the system has
// since given to another file.
void CloseFile(JournalState& s) {
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
}

// Writes all of `bytes`, retrying short writes; errno tells why not.
bool WriteFully(int fd, std::string_view bytes) {
  // A short write drops only what was taken: if 60 of 100 bytes go out, the next pass sends the
  // other 40. After EINTR nothing was written, so the same bytes are tried again.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Streams one line; on the first failure the file is given up, said once.
void WriteLine(JournalState& s, const std::string& line) {
  if (!s.failure.empty()) {
    ++s.lost;
    return;
  }
  if (WriteFully(s.fd, line + '\n')) return;
  // errno is copied before CloseFile, since closing may change it. The count starts at 1 for this
  // line, even if part of it was written.
  s.failure = std::strerror(errno);
  s.lost = 1;
  CloseFile(s);
  engine::Log::Error("Journal: could not write " + s.fileName + " (" + s.failure + "); its lines from frame " +
                     std::to_string(engine::Time::frameCount()) + " on are lost");
}

// Device and inode together identify a file whatever path leads to it; the other fields serve the
// checks in Refusal.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  nlink_t links = 0;
  bool regular = false;
  off_t size = 0;
};

// stat follows symbolic links, so a link yields the identity of its target. A path that cannot be
// examined, such as a missing file, yields nullopt.
std::optional<FileId> IdOf(const fs::path& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino, st.st_nlink, S_ISREG(st.st_mode), st.st_size};
}

// Two missing files are not the same file: both sides must have an identity.
bool Same(const std::optional<FileId>& a, const std::optional<FileId>& b) {
  return a && b && a->dev == b->dev && a->ino == b->ino;
}

// `path` (absolute, links resolved) lies in `folder`.
bool Inside(const fs::path& path, const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec || base.empty()) return false;
  auto p = path.begin();
  // Compared name by name, not as text: /data/game2 is not inside /data/game, though it starts
  // with the same characters. The folder itself counts as inside.
  for (auto b = base.begin(); b != base.end(); ++b, ++p) {
    if (b->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *b) return false;
  }
  return true;
}

// `id` is `folder` or lies in it, by its path or, for a file with more than
// one name, by a hard link from inside.
bool InFolder(const fs::path& target, const std::optional<FileId>& id, const std::string& folder) {
  if (Inside(target, folder)) return true;
  // A path check cannot see a hard link, so the folder is searched for the same inode. A link
  // count of 1 means there is no other name, which spares walking the whole tree.
  if (!id || id->links < 2 || folder.empty()) return false;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (Same(IdOf(it->path()), id)) return true;
  }
  return false;
}

// The first line is an entry a journal wrote.
bool LooksLikeJournal(const std::string& path) {
  // Reads at most 64 KiB. A file that cannot be read, or has no newline in that stretch, does not
  // count as a journal.
  std::ifstream in(path, std::ios::binary);
  std::string head(64 * 1024, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  const auto end = head.find('\n');
  if (end == std::string::npos) return false;
  try {
    const auto first = engine::JsonDocument::Parse(std::string_view(head).substr(0, end), path);
    return first.is_object() && first.contains("frame") && first.contains("service") && first.contains("call");
  } catch (const engine::ContentError&) {
    return false;
  }
}

// Game text may hold anything; a bad UTF-8 byte must not lose the line.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// A subset test: the pattern {"id":"a"} matches args {"id":"a","accepted":true}. An empty object
// matches everything, and so does a pattern that is not an object.
bool Holds(const nlohmann::json& args, const nlohmann::json& pattern) {
  if (!pattern.is_object()) return true;
  for (auto it = pattern.begin(); it != pattern.end(); ++it) {
    auto found = args.find(it.key());
    if (found == args.end() || *found != it.value()) return false;
  }
  return true;
}

bool Matches(const JournalEntry& e, std::string_view service, std::string_view call, const nlohmann::json& args) {
  return e.service == service && e.call == call && Holds(e.args, args);
}
}  // namespace

// Put together by hand to fix the order of the fields; a plain nlohmann object would sort its keys
// by name.
std::string JournalEntry::Line() const {
  std::string out = "{\"frame\":" + std::to_string(frame);
  out += ",\"time\":" + Dump(time);
  out += ",\"service\":" + Dump(service);
  out += ",\"call\":" + Dump(call);
  out += ",\"args\":" + Dump(args.is_null() ? nlohmann::json::object() : args);
  out += "}";
  return out;
}

void Journal::Append(std::string service, std::string call) {
  Append(std::move(service), std::move(call), nlohmann::json::object());
}

void Journal::Append(std::string service, std::string call, nlohmann::json args) {
  detail::EnsureHooked();
  auto& s = State();
  // With neither memory nor file to fill, the entry is not even built.
  if (!s.keep && s.fileName.empty()) return;
  JournalEntry e{engine::Time::frameCount(), engine::Time::timeAsDouble(), std::move(service), std::move(call),
                 args.is_null() ? nlohmann::json::object() : std::move(args)};
  // Must come before the push_back, which moves the strings and args out of the entry.
  if (!s.fileName.empty()) WriteLine(s, e.Line());
  if (s.keep) s.lines.push_back(std::move(e));
}

void Journal::SetKeepInMemory(bool keep) {
  auto& s = State();
  s.keep = keep;
  // Swapping with an empty vector releases the memory too, which clear() would not. Pointers from
  // Find and FindAll end here.
  if (!keep) std::vector<JournalEntry>().swap(s.lines);
}

bool Journal::KeepsInMemory() { return State().keep; }

void Journal::AppendQuery(std::string service, std::string call) {
  AppendQuery(std::move(service), std::move(call), nlohmann::json::object());
}

void Journal::AppendQuery(std::string service, std::string call, nlohmann::json args) {
  // Read on each call, so the setting can change during a run. When false, queries reach neither
  // the memory nor the file.
  if (!engine::Settings::GetBool("platform.journal.queries", true)) return;
  Append(std::move(service), std::move(call), std::move(args));
}

// The live vector, not a copy: a later Append can reallocate it and invalidate references,
// iterators and the pointers that Find and FindAll return.
const std::vector<JournalEntry>& Journal::Lines() { return State().lines; }

int Journal::Count(std::string_view service, std::string_view call) {
  int n = 0;
  for (const auto& e : State().lines)
    if (e.service == service && e.call == call) ++n;
  return n;
}

int Journal::Count(std::string_view service) {
  int n = 0;
  for (const auto& e : State().lines)
    if (e.service == service) ++n;
  return n;
}

const JournalEntry* Journal::Find(std::string_view service, std::string_view call) {
  return Find(service, call, nlohmann::json::object());
}

const JournalEntry* Journal::Find(std::string_view service, std::string_view call, const nlohmann::json& args) {
  for (const auto& e : State().lines)
    if (Matches(e, service, call, args)) return &e;
  return nullptr;
}

std::vector<const JournalEntry*> Journal::FindAll(std::string_view service, std::string_view call) {
  return FindAll(service, call, nlohmann::json::object());
}

std::vector<const JournalEntry*> Journal::FindAll(std::string_view service, std::string_view call,
                                                  const nlohmann::json& args) {
  std::vector<const JournalEntry*> out;
  for (const auto& e : State().lines)
    if (Matches(e, service, call, args)) out.push_back(&e);
  return out;
}

int Journal::IndexOf(std::string_view service, std::string_view call) {
  return IndexOf(service, call, nlohmann::json::object());
}

// To walk through repeated matches, pass the last result plus one as `from`; a start past the end
// gives -1.
int Journal::IndexOf(std::string_view service, std::string_view call, const nlohmann::json& args, std::size_t from) {
  const auto& lines = State().lines;
  for (std::size_t i = from; i < lines.size(); ++i)
    if (Matches(lines[i], service, call, args)) return static_cast<int>(i);
  return -1;
}

void Journal::Clear() { State().lines.clear(); }

// Writes what memory holds, whether or not a file is being streamed; with keeping off, the text is
// empty.
bool Journal::WriteTo(const std::string& path) {
  std::string text;
  for (const auto& e : State().lines) text += e.Line() + '\n';
  return engine::Files::WriteAtomic(path, text);
}

bool Journal::SetFile(const std::string& path) {
  auto& s = State();
  // The old stream ends before the new path is judged, so a refused or unopenable path leaves no
  // streaming at all.
  CloseFile(s);
  s.fileName.clear();
  s.failure.clear();
  s.lost = 0;
  if (path.empty()) return true;
  if (auto why = Refusal(path); !why.empty()) {
    engine::Log::Error("Journal: will not write " + path + ": " + why);
    return false;
  }
  // O_TRUNC empties an existing file at once, so Refusal has to run first. O_CLOEXEC keeps the
  // descriptor out of programs started with exec.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error("Journal: cannot write " + path + " (" + std::strerror(errno) + ")");
    return false;
  }
  s.fd = fd;
  s.fileName = path;
  // Replays the kept lines. If the third of ten fails, it and the seven after it count as lost, 8
  // in all, and the result is false.
  for (const auto& e : s.lines) WriteLine(s, e.Line());
  return s.failure.empty();
}

std::string Journal::Refusal(const std::string& path) {
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return {};  // opening it will say what is wrong
  const auto id = IdOf(path);
  const std::string& content = engine::Resources::ContentRoot();
  // Tested before existence, so even a new file is refused here. The later checks protect files
  // that already exist, hence a new file in the data folder is allowed.
  if (InFolder(target, id, content)) return "it is in the game's content folder " + content;
  if (!id) return {};  // a new file outside the content folder
  if (Same(id, IdOf(engine::Settings::FileName()))) return "it is the settings file";
  const std::string& data = engine::Application::persistentDataPath();
  if (InFolder(target, id, data)) return "it is a file in the game's data folder " + data;
  // Devices are not regular files and empty files have nothing to lose, so both skip the look at
  // the content.
  if (id->regular && id->size > 0 && !LooksLikeJournal(path))
    return "it is an existing file that holds something other than a journal";
  return {};
}

const std::string& Journal::File() { return State().fileName; }

std::string Journal::FileError() {
  const auto& s = State();
  if (s.failure.empty()) return {};
  return "could not write " + s.fileName + " (" + s.failure + "); " + std::to_string(s.lost) +
         (s.lost == 1 ? " line" : " lines") + " lost";
}

void Journal::Reset() {
  auto& s = State();
  s.lines.clear();
  s.keep = true;
  CloseFile(s);
  s.fileName.clear();
  s.failure.clear();
  s.lost = 0;
}

}  // namespace platform
