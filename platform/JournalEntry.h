#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One journal line: a call into a stand-in, or an event it raised. Apart from
// Journal.h so that only readers of the args pull in the full JSON type.
struct JournalEntry {
  int frame = 0;
  double time = 0;      // game (scaled) time in seconds
  std::string service;  // "publisher", "ads", "game-analytics", ...
  std::string call;     // "initialize", "show-rewarded", "rewarded-closed", ...
  nlohmann::json args = nlohmann::json::object();

  // {"frame":..,"time":..,"service":..,"call":..,"args":{...}} on one line.
  std::string Line() const;
};

}  // namespace platform
