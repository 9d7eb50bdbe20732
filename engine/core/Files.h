#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File helpers for the data folder. Failures are logged and reported by the
// return value (Read leaves the logging to its caller); nothing here throws.
class Files {
 public:
  // Why Read gave no bytes.
  enum class ReadStatus { Ok, Missing, NotAFile, Unreadable, TooBig };
  struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;  // the whole file when ok()
    std::string error;  // for a message after the path: "not found", "is a folder, not a file"...
    bool ok() const { return status == ReadStatus::Ok; }
  };

  // Replaces `path` with `bytes` so that a reader (or a crash) sees either the
  // whole old file or the whole new one: the bytes go to a temporary file in the
  // same folder, are flushed to disk, then renamed over the target. On failure
  // the old file is left as it was and false is returned.
  static bool WriteAtomic(const std::string& path, std::string_view bytes);

  // Whole file as bytes; nullopt when it does not exist or cannot be read.
  static std::optional<std::string> ReadAll(const std::string& path);
  // Whole file as bytes, telling a missing file from one that exists but
  // cannot be read (no permission, a folder, a device) or is bigger than
  // `maxBytes` (checked before anything is read). Does not log: only the
  // caller knows whether a missing file is normal.
  static ReadResult Read(const std::string& path, std::size_t maxBytes);

  // Creates the folder (and its parents) if needed; false when it cannot be
  // created or is not a writable folder.
  static bool EnsureDirectory(const std::string& path);

  // $XDG_DATA_HOME/fennoclide, else ~/.local/share/fennoclide.
  static std::string DefaultDataDir();

  // `a` / `b` with one separator; `b` absolute replaces `a`, an empty `a` gives `b`.
  static std::string Join(std::string_view a, std::string_view b);
};

}  // namespace engine
