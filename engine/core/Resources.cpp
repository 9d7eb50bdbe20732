/*
 * Loads data assets from JSON under the content root and shares one instance per path, and also
 * finds, lists and reads plain files there. A load normalizes the path, tries the cache, parses
 * the file and hands the document to the new asset's FromJson, which may load further assets
 * through the same route. The cache, the paths in progress and the last logged message sit in one
 * state object that a run reset replaces as a whole. Failures are logged on the way out and leave
 * as ContentError.
 */
#include "engine/core/Resources.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/core/RunReset.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
struct ResourcesState {
  std::string root = "content";
  // Keyed by normalized path without ".json". An asset enters only after its FromJson has
  // returned, so a failed load leaves no entry and the next call reads the file again.
  std::unordered_map<std::string, std::shared_ptr<DataAsset>> cache;
  std::set<std::string> loading;  // paths whose FromJson is running, to catch cycles
  std::string lastLogged;         // so an error from a nested Load is logged once
};

ResourcesState& State() {
  static ResourcesState s;
  return s;
}

// The game's data assets are a few kilobytes each; a bigger one is not one of them.
constexpr std::size_t kMaxAssetBytes = 4u << 20;

// The next run may read another folder, and must log its own errors again.
const RunReset kReset{"engine.resources", [] { State() = ResourcesState{}; }};

// __cxa_demangle allocates its result with malloc, so it must be released with free. When it fails
// the mangled name is used, and free(nullptr) does nothing.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

// "a//b/./c" and "a/b/c" are one cache entry.
std::string Normalize(const std::string& path) {
  return fs::path(path).lexically_normal().generic_string();
}

std::string ResourceFile(const std::string& relative) {
  return fs::path(Files::Join(Files::Join(State().root, "resources"), relative)).generic_string();
}

void LogOnce(const std::string& message) {
  auto& s = State();
  if (message == s.lastLogged) return;
  Log::Error(message);
  s.lastLogged = message;
}

[[noreturn]] void Throw(const std::string& message) {
  LogOnce(message);
  throw ContentError(message);
}

// Regular, non-hidden files directly in `folder`.
std::vector<fs::path> FilesIn(const std::string& folder) {
  // The error_code overloads don't throw: a missing folder gives an empty list, and an error
  // midway ends the walk with what was found so far. Directory order is unspecified, so callers
  // sort.
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(ResourceFile(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const auto& p = it->path();
    if (p.filename().string().starts_with(".")) continue;
    std::error_code typeEc;
    if (it->is_regular_file(typeEc)) out.push_back(p);
  }
  return out;
}
}  // namespace

void Resources::SetContentRoot(const std::string& dir) { State().root = dir; }
const std::string& Resources::ContentRoot() { return State().root; }

void Resources::ClearCache() { State().cache.clear(); }

std::shared_ptr<DataAsset> Resources::LoadAsset(const std::string& rawPath, const std::type_info& type,
                                                const std::function<std::shared_ptr<DataAsset>()>& make,
                                                const std::function<bool(const DataAsset&)>& isType) {
  auto& s = State();
  const std::string path = Normalize(rawPath);
  // The cache is checked before the disk, so a cached asset is served even if its file has since
  // changed or gone.
  if (auto it = s.cache.find(path); it != s.cache.end()) {
    if (isType(*it->second)) return it->second;
    Log::Error("Resources: '" + path + "' is already loaded as " + TypeName(typeid(*it->second)) +
               ", not " + TypeName(type));
    return nullptr;
  }

  const std::string file = ResourceFile(path + ".json");
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;
  if (!make) {
    Log::Error("Resources: '" + path + "' is not loaded yet and " + TypeName(type) +
               " is abstract; load it as its own type first");
    return nullptr;
  }
  // Only an outermost load forgets the last message, so a repeated failure is logged again on a
  // new attempt. A nested load must keep it, or one error would be logged at each level.
  if (s.loading.empty()) s.lastLogged.clear();
  // If a loads b and b loads a, the second request for a finds it here, as it isn't cached yet.
  // Without this check the two would recurse until the stack ran out.
  if (s.loading.count(path)) Throw(file + ": refers back to itself while loading");

  nlohmann::json doc;
  try {
    doc = JsonDocument::Read(file, kMaxAssetBytes);
  } catch (const ContentError& e) {
    Throw(e.what());
  }

  std::shared_ptr<DataAsset> asset = make();
  // Set before FromJson so that it can already use them: "waves/boss" gets the name "boss".
  asset->path = path;
  asset->name = fs::path(path).filename().string();
  s.loading.insert(path);
  try {
    asset->FromJson(JsonReader(std::move(doc), file));
  } catch (const ContentError& e) {
    s.loading.erase(path);
    LogOnce(e.what());
    // Rethrows the same exception, so an outer asset's load passes on the message of the nested
    // file that failed.
    throw;
  } catch (const std::exception& e) {
    s.loading.erase(path);
    Throw(file + ": " + e.what());
  }
  s.loading.erase(path);
  s.cache.emplace(path, asset);
  return asset;
}

bool Resources::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(ResourceFile(path + ".json"), ec) || fs::is_regular_file(ResourceFile(path), ec);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  return Files::ReadAll(ResourceFile(path));
}

std::vector<std::string> Resources::List(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& p : FilesIn(folder)) names.push_back(p.filename().string());
  std::sort(names.begin(), names.end(), NaturalLess);
  return names;
}

std::vector<std::string> Resources::ListAssets(const std::string& folder) {
  std::vector<std::string> stems;
  for (const auto& p : FilesIn(folder))
    if (p.extension() == ".json") stems.push_back(p.stem().string());
  std::sort(stems.begin(), stems.end(), NaturalLess);
  return stems;
}

std::string Resources::JoinPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

// Walks both names in step, comparing digit runs as numbers without converting them, so no run is
// too long. For "a10" and "a9" the runs have 2 and 1 digits, so "a9" comes first.
bool Resources::NaturalLess(const std::string& a, const std::string& b) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t si = i, sj = j;
      while (si < a.size() && a[si] == '0') ++si;
      while (sj < b.size() && b[sj] == '0') ++sj;
      size_t ei = si, ej = sj;
      while (ei < a.size() && isDigit(a[ei])) ++ei;
      while (ej < b.size() && isDigit(b[ej])) ++ej;
      // Without leading zeros, a longer run is a bigger number.
      if (ei - si != ej - sj) return ei - si < ej - sj;
      // Both runs now have equal length, so comparing them as text orders them by value. A run of
      // zeros is empty here and equals any other such run.
      int c = a.compare(si, ei - si, b, sj, ej - sj);
      if (c != 0) return c < 0;
      i = ei;
      j = ej;
    } else {
      // Compared as unsigned so that bytes above 127 sort after ASCII whether or not plain char is
      // signed.
      if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
      ++i;
      ++j;
    }
  }
  bool aDone = i >= a.size(), bDone = j >= b.size();
  if (aDone != bDone) return aDone;  // a prefix comes first
  return a < b;
}

}  // namespace engine
