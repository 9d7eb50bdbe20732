#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// A stand-in's own state kept as one JSON file in the data folder, so it
// survives a restart (as the real service keeps it on the device) and can be
// read by a person.
class StateFile {
 public:
  // The object stored in `fileName`; an empty object when there is none. A
  // damaged file (not JSON, not an object) is reported in the log and read as
  // empty; the next save replaces it. A file that is there but cannot be read
  // (no permission, a folder, too big) is reported and read as empty too, and
  // Save leaves it alone for the rest of the run: what it holds comes back
  // once it can be read again.
  static nlohmann::json Load(const std::string& fileName);
  // Replaces the file atomically; false (and a log line) on failure, or when
  // Load found the file unreadable this run.
  static bool Save(const std::string& fileName, const nlohmann::json& state);
  static std::string PathOf(const std::string& fileName);
};

}  // namespace platform
