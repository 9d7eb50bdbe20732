#pragma once
#include <map>
#include <string>

#include "engine/core/DataAsset.h"

namespace engine {

// One string table from resources/Localization/<table>.json:
//   { "en": { "LevelText": "Level {LevelNumber}" }, "tr": { ... } }
// locale code -> entry key -> text.
struct StringTable : DataAsset {
  std::map<std::string, std::map<std::string, std::string>> entries;

  void FromJson(const JsonReader& r) override;
  // The text for `entry` in `localeCode`, or null.
  const std::string* Find(const std::string& localeCode, const std::string& entry) const;
};

}  // namespace engine
