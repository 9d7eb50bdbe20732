/*
 * Reports device facts from the settings, with a built-in default for each. Values are looked up
 * on every call and nothing is cached. Graphics API names are converted both ways through one
 * table, and parsing compares squashed forms so that spelling variants match.
 */
#include "engine/render/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
struct Named {
  GraphicsDeviceType type;
  const char* name;
};
constexpr Named kTypes[] = {
    {GraphicsDeviceType::Null, "Null"},           {GraphicsDeviceType::OpenGLES2, "OpenGLES2"},
    {GraphicsDeviceType::OpenGLES3, "OpenGLES3"}, {GraphicsDeviceType::OpenGLCore, "OpenGLCore"},
    {GraphicsDeviceType::Vulkan, "Vulkan"},       {GraphicsDeviceType::Metal, "Metal"},
    {GraphicsDeviceType::Direct3D11, "Direct3D11"},
};

// Letters and digits only, lower case: "OpenGL ES 3" and "opengles3" match.
std::string Squash(const std::string& s) {
  std::string out;
  // The unsigned char matters: passing a negative char to isalnum or tolower is undefined
  // behaviour.
  for (unsigned char c : s)
    if (std::isalnum(c)) out.push_back(static_cast<char>(std::tolower(c)));
  return out;
}
}  // namespace

int SystemInfo::systemMemorySize() { return Settings::GetInt("system.memoryMB", 4096, 1, std::numeric_limits<int>::max()); }

GraphicsDeviceType SystemInfo::ParseGraphicsDeviceType(const std::string& name) {
  const std::string key = Squash(name);
  // Both sides are squashed, so "OpenGL ES 3" and the table's "OpenGLES3" meet as "opengles3".
  for (auto& t : kTypes)
    if (Squash(t.name) == key) return t.type;
  return GraphicsDeviceType::Null;
}

std::string SystemInfo::GraphicsDeviceTypeName(GraphicsDeviceType t) {
  for (auto& n : kTypes)
    if (n.type == t) return n.name;
  return "Null";
}

GraphicsDeviceType SystemInfo::graphicsDeviceType() {
  const std::string name = Settings::GetString("system.graphicsApi", "OpenGLCore");
  const GraphicsDeviceType t = ParseGraphicsDeviceType(name);
  // Null is both a real choice and the result for an unknown name. Checking the text separates
  // them: "NULL" passes silently, while a misspelt name warns on each call.
  if (t == GraphicsDeviceType::Null && Squash(name) != "null")
    Log::Warning("SystemInfo: unknown graphics API '" + name + "' in settings 'system.graphicsApi'");
  return t;
}

std::string SystemInfo::graphicsDeviceName() { return Settings::GetString("system.graphicsDevice", "Headless"); }
std::string SystemInfo::graphicsDeviceVersion() {
  // The fallback is worked out before the lookup, so an unknown API name warns here even when a
  // version is configured.
  return Settings::GetString("system.graphicsVersion", GraphicsDeviceTypeName(graphicsDeviceType()));
}
int SystemInfo::graphicsMemorySize() {
  return Settings::GetInt("system.graphicsMemoryMB", 1024, 1, std::numeric_limits<int>::max());
}
int SystemInfo::processorCount() {
  // hardware_concurrency() may return 0 when the count is unknown; max keeps the default within
  // the allowed range.
  return Settings::GetInt("system.processorCount", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                          1, std::numeric_limits<int>::max());
}
std::string SystemInfo::deviceModel() { return Settings::GetString("system.deviceModel", "Linux PC"); }
std::string SystemInfo::operatingSystem() { return Settings::GetString("system.os", "Linux"); }

}  // namespace engine
