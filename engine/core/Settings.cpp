/*
 * Answers typed lookups from two JSON layers, overrides first and then the loaded file. Each
 * getter goes through Lookup, which uses Find to walk the dotted key and JsonReader to convert the
 * value, falling back to the caller's default. The ranged getters add a clamp on top. All state
 * sits in one function-local object, which Reset replaces as a whole.
 */
#include "engine/core/Settings.h"

#include <charconv>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct SettingsState {
  nlohmann::json file = nlohmann::json::object();
  std::string fileName;
  nlohmann::json overrides = nlohmann::json::object();
};

SettingsState& State() {
  static SettingsState s;
  return s;
}

// The parts are views into key, so they must not outlive it. The result has at least one part:
// "audio.volume" gives "audio" and "volume", and an empty key gives one empty part.
std::vector<std::string_view> SplitKey(std::string_view key) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    parts.push_back(key.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

const nlohmann::json* FindIn(const nlohmann::json& root, std::string_view key) {
  const nlohmann::json* node = &root;
  for (auto part : SplitKey(key)) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  // A JSON null counts as missing, so a null in the file leads to the default.
  return node->is_null() ? nullptr : node;
}

// The value for `key` and the name of where it came from.
std::pair<const nlohmann::json*, std::string> Find(std::string_view key) {
  // The layers are tried per key, not merged: an override of "audio.volume" leaves "audio.pitch"
  // to the file, but a lookup of "audio" then returns the override object alone. The pointer
  // refers into the stored JSON, so use it before the layers change.
  auto& s = State();
  if (auto* v = FindIn(s.overrides, key)) return {v, "settings override"};
  if (auto* v = FindIn(s.file, key)) return {v, s.fileName};
  return {nullptr, {}};
}

// T and D differ for strings, where the default arrives as a string_view and is turned into a
// std::string only when it is needed.
template <class T, class D>
T Lookup(std::string_view key, D def) {
  auto [node, source] = Find(key);
  if (!node) return T(def);
  try {
    return JsonReader(*node, source, std::string(key)).As<T>();
  } catch (const ContentError& e) {
    Log::Error(std::string(e.what()) + "; using the default");
    return T(def);
  }
}

// Shortest text that reads back as `v`, whatever the locale.
template <class T>
std::string Text(T v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "?";
}

template <class T>
T LookupRanged(std::string_view key, T def, T min, T max) {
  // The default passes the same check, so it must lie within the range itself. With a range of 0
  // to 5, a stored 99 gives 5 and a stored -3 gives 0, each with an error in the log.
  const T v = Lookup<T>(key, def);
  if (v >= min && v <= max) return v;
  // Only an override can hold a NaN; it has no nearest bound.
  const T used = v < min ? min : v > max ? max : def;
  Log::Error(Find(key).second + ": field '" + std::string(key) + "': " + Text(v) + " is out of range [" + Text(min) +
             ", " + Text(max) + "]; using " + Text(used));
  return used;
}
}  // namespace

void Settings::LoadFile(const std::string& path) {
  // Reading and checking work on a local document, so a throw leaves the previous file layer and
  // its name in place. Overrides are not touched.
  nlohmann::json doc = JsonDocument::Read(path);
  if (!doc.is_object()) throw ContentError(path + ": expected an object at the top level");
  auto& s = State();
  s.file = std::move(doc);
  s.fileName = path;
}

const std::string& Settings::FileName() { return State().fileName; }

void Settings::Reset() { State() = SettingsState{}; }

std::string Settings::GetString(std::string_view key, std::string_view def) {
  return Lookup<std::string>(key, def);
}
int Settings::GetInt(std::string_view key, int def) { return Lookup<int>(key, def); }
float Settings::GetFloat(std::string_view key, float def) { return Lookup<float>(key, def); }
bool Settings::GetBool(std::string_view key, bool def) { return Lookup<bool>(key, def); }
int Settings::GetInt(std::string_view key, int def, int min, int max) { return LookupRanged(key, def, min, max); }
float Settings::GetFloat(std::string_view key, float def, float min, float max) {
  return LookupRanged(key, def, min, max);
}

void Settings::Set(std::string_view key, nlohmann::json value) {
  auto parts = SplitKey(key);
  nlohmann::json* node = &State().overrides;
  // Walks to the parent of the last part, creating objects on the way. A plain value in the path
  // is replaced: after setting "audio" to 3, setting "audio.volume" discards the 3.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    auto& next = (*node)[std::string(parts[i])];
    if (!next.is_object()) next = nlohmann::json::object();
    node = &next;
  }
  if (value.is_null())
    node->erase(std::string(parts.back()));
  else
    (*node)[std::string(parts.back())] = std::move(value);
}

void Settings::Set(std::string_view key, std::nullptr_t) { Set(key, nlohmann::json(nullptr)); }
void Settings::Set(std::string_view key, bool value) { Set(key, nlohmann::json(value)); }
void Settings::Set(std::string_view key, int value) { Set(key, nlohmann::json(value)); }
void Settings::Set(std::string_view key, double value) { Set(key, nlohmann::json(value)); }
// Needed for string literals: without this overload a const char* would convert to bool in
// preference to string_view and be stored as true.
void Settings::Set(std::string_view key, const char* value) { Set(key, nlohmann::json(value)); }
void Settings::Set(std::string_view key, std::string_view value) { Set(key, nlohmann::json(value)); }
void Settings::Set(std::string_view key, const std::string& value) { Set(key, nlohmann::json(value)); }

bool Settings::Has(std::string_view key) { return Find(key).first != nullptr; }

}  // namespace engine
