#include "engine/core/RunReset.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Entry {
  const char* name;
  std::function<void()> reset;
};

// Filled by static initialisers, so it must exist before the first of them.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

RunReset::RunReset(const char* name, std::function<void()> reset) {
  Entries().push_back({name, std::move(reset)});
}

void RunReset::RunAll() {
  for (const auto& e : Entries()) {
    try {
      e.reset();
    } catch (const std::exception& ex) {
      Log::Error(std::string("Exception while resetting ") + e.name + ": " + ex.what());
    }
  }
}

}  // namespace engine
