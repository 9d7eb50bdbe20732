/*
 * Loads and saves small JSON objects in the persistent data folder. Load remembers in State() the
 * path of a file that is there but fails to read, and Save checks that set before it writes. The
 * protection therefore depends on Load running before Save for the same file name.
 */
#include "platform/StateFile.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/RunReset.h"

namespace platform {
namespace {
struct StateFileState {
  std::set<std::string> unreadable;  // paths Load could not read this run
  std::set<std::string> refused;     // of those, the ones a save was refused for (logged once)
};

StateFileState& State() {
  static StateFileState s;
  return s;
}

// The next run looks at its files again.
const engine::RunReset kReset{"platform.stateFile", [] { State() = StateFileState{}; }};
}  // namespace

std::string StateFile::PathOf(const std::string& fileName) {
  return engine::Files::Join(engine::Application::persistentDataPath(), fileName);
}

nlohmann::json StateFile::Load(const std::string& fileName) {
  const auto path = PathOf(fileName);
  auto read = engine::Files::Read(path, engine::JsonDocument::kMaxBytes);
  // A missing file is the normal first run: nothing is logged and the path isn't marked, so the
  // first Save can create it.
  if (read.status == engine::Files::ReadStatus::Missing) return nlohmann::json::object();
  if (!read.ok()) {
    // Without this mark the caller's next Save would replace the unread contents with state built
    // up from the empty object returned below.
    State().unreadable.insert(path);
    engine::Log::Error(path + ": " + read.error +
                       "; the stand-in keeps its state in memory this session and leaves the file as it is");
    return nlohmann::json::object();
  }
  try {
    auto doc = engine::JsonDocument::Parse(read.bytes, path);
    if (doc.is_object()) return doc;
    engine::Log::Warning(path + ": damaged stand-in state (not an object), starting empty");
  } catch (const engine::ContentError& e) {
    engine::Log::Warning(std::string(e.what()) + "; damaged stand-in state, starting empty");
  }
  return nlohmann::json::object();
}

bool StateFile::Save(const std::string& fileName, const nlohmann::json& state) {
  const auto path = PathOf(fileName);
  auto& s = State();
  if (s.unreadable.count(path)) {
    // insert() reports true only the first time a path goes in, so repeated saves give one warning
    // per run, though each still returns false.
    if (s.refused.insert(path).second)
      engine::Log::Warning(path + ": not saved, it could not be read at start; changes last only this session");
    return false;
  }
  // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
  // default handler would make dump() throw.
  return engine::Files::WriteAtomic(path, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace platform
