#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct JournalEntry;  // platform/JournalEntry.h

// The one record of everything the game asked of the outside SDKs and
// everything they answered. Kept in memory for tests to read (unless keeping
// is switched off, as the executable does: a long run would grow by every
// polled read); optionally streamed to a file (fennoclide --journal FILE),
// one JSON line per entry, written as it goes so a crashed run keeps what it
// did. A write that fails (a full disk) is logged once, naming the file, and
// the lines from then on are counted as lost. Main thread only.
class Journal {
 public:
  // Written in place of a key or token, which never appears in the clear.
  static constexpr const char* kRedacted = "<redacted>";

  // Appends one entry stamped with the current frame and game time.
  // Without args, they are an empty object.
  static void Append(std::string service, std::string call);
  static void Append(std::string service, std::string call, nlohmann::json args);
  // A pure read (IsReady, IsRewardedVideoAvailable...). Such reads are often
  // polled every frame; setting "platform.journal.queries" false leaves them
  // out of long runs.
  static void AppendQuery(std::string service, std::string call);
  static void AppendQuery(std::string service, std::string call, nlohmann::json args);

  // Whether entries are kept for Lines, Count, Find... (on at every start).
  // Off, they only go to the file, and the lines kept so far are dropped.
  static void SetKeepInMemory(bool keep);
  static bool KeepsInMemory();

  static const std::vector<JournalEntry>& Lines();
  static int Count(std::string_view service, std::string_view call);
  static int Count(std::string_view service);
  // First entry of (service, call) whose args hold every member of `args`
  // with an equal value; nullptr when there is none. Without args, any entry
  // of (service, call) matches.
  static const JournalEntry* Find(std::string_view service, std::string_view call);
  static const JournalEntry* Find(std::string_view service, std::string_view call, const nlohmann::json& args);
  static std::vector<const JournalEntry*> FindAll(std::string_view service, std::string_view call);
  static std::vector<const JournalEntry*> FindAll(std::string_view service, std::string_view call,
                                                  const nlohmann::json& args);
  // Position in Lines() of the first match at or after `from`; -1 when none.
  // Lets a test check the order of two entries.
  static int IndexOf(std::string_view service, std::string_view call);
  static int IndexOf(std::string_view service, std::string_view call, const nlohmann::json& args,
                     std::size_t from = 0);

  // Drops the lines kept in memory; a file being written stays open.
  static void Clear();
  // Every line kept so far, written atomically to `path`.
  static bool WriteTo(const std::string& path);
  // Streams to `path` from now on, starting with the lines already kept; the
  // file is replaced. An empty path stops streaming. False (and a log line)
  // when Refusal names a reason or the file cannot be written.
  static bool SetFile(const std::string& path);
  static const std::string& File();
  // Why `path` must not be replaced by the journal; empty when it may. The
  // game's own files are refused however the path reaches them (links, ../):
  // the settings file, any file in the data folder, anything in the content
  // folder, and an existing file that holds something other than a journal.
  // A new file, an empty one, an earlier journal or a device may be used.
  static std::string Refusal(const std::string& path);
  // Empty while every line reached the file; else what went wrong and how
  // many lines were lost.
  static std::string FileError();

  // Clear, stop streaming and keep in memory again (platform::Reset).
  static void Reset();
};

}  // namespace platform
