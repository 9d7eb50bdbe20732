#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

// Content files under <content root>/resources/.
//
// Data assets are read from <path>.json and cached: every Load of one path
// returns the same instance for the whole run (until ClearCache). A missing
// file gives nullptr without an error, so callers can fall back to defaults;
// a malformed file is logged and throws ContentError naming the file and field.
// Main thread only.
class Resources {
 public:
  // The folder that holds resources/ (default "content").
  static void SetContentRoot(const std::string& dir);
  static const std::string& ContentRoot();

  // The asset at `path` (no extension). A path already cached as a type that
  // is not a T logs an error and gives nullptr; so does an abstract T for a
  // path that is not cached yet.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    static_assert(std::is_base_of_v<DataAsset, T>, "Resources::Load needs a DataAsset");
    // An abstract T (a base class) can only be read from the cache.
    std::function<std::shared_ptr<DataAsset>()> make;
    if constexpr (!std::is_abstract_v<T>) make = [] { return std::make_shared<T>(); };
    auto asset = LoadAsset(path, typeid(T), make,
                           [](const DataAsset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
    return std::static_pointer_cast<T>(asset);
  }

  // Every *.json directly in `folder`, in natural order of the file stems
  // ("1" < "2" < "10" < "a"). A missing folder gives an empty list.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& stem : ListAssets(folder)) {
      if (auto a = Load<T>(JoinPath(folder, stem))) out.push_back(std::move(a));
    }
    return out;
  }

  static void ClearCache();

  // True when `path` names a data asset (<path>.json) or a file as given.
  static bool Exists(const std::string& path);
  // The file <root>/resources/<path> as given (e.g. "GraphCaches/3.bytes").
  static std::optional<std::string> LoadText(const std::string& path);
  // File names (with extension) directly in `folder`, in natural order.
  static std::vector<std::string> List(const std::string& folder);

  // Numeric-aware order: digit runs compare by value, the rest byte by byte;
  // ties (as "01" and "1") are broken by plain comparison.
  static bool NaturalLess(const std::string& a, const std::string& b);

 private:
  static std::shared_ptr<DataAsset> LoadAsset(const std::string& path, const std::type_info& type,
                                              const std::function<std::shared_ptr<DataAsset>()>& make,
                                              const std::function<bool(const DataAsset&)>& isType);
  // Stems of the *.json files directly in `folder`, in natural order.
  static std::vector<std::string> ListAssets(const std::string& folder);
  static std::string JoinPath(const std::string& folder, const std::string& name);
};

}  // namespace engine
