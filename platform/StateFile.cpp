#include "platform/StateFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace platform {

std::string StateFile::PathOf(const std::string& fileName) {
  return engine::Files::Join(engine::Application::persistentDataPath(), fileName);
}

nlohmann::json StateFile::Load(const std::string& fileName) {
  const auto path = PathOf(fileName);
  auto text = engine::Files::ReadAll(path);
  if (!text) return nlohmann::json::object();
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning(path + ": damaged stand-in state, starting empty");
    return nlohmann::json::object();
  }
  return doc;
}

bool StateFile::Save(const std::string& fileName, const nlohmann::json& state) {
  return engine::Files::WriteAtomic(PathOf(fileName),
                                    state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace platform
