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
  // damaged file is reported in the log and read as empty.
  static nlohmann::json Load(const std::string& fileName);
  // Replaces the file atomically; false (and a log line) on failure.
  static bool Save(const std::string& fileName, const nlohmann::json& state);
  static std::string PathOf(const std::string& fileName);
};

}  // namespace platform
