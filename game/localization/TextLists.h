#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/localization/TextLanguages.h"

namespace Kvh::Translation {

// A built-in text table: one list of lines per language, under the keys of
// TextLanguages::Key. {"en": ["…", …], "cn": [...], …}
struct TextLists : engine::DataAsset {
  std::map<std::string, std::vector<std::string>> lists;

  void FromJson(const engine::JsonReader& r) override;
  // The language's list as stored; empty when the file has none.
  const std::vector<std::string>& List(LocaleTable language) const;

  // The table at `path`. A missing or malformed file is logged with its
  // name and gives an empty table, so a text is missing and nothing breaks.
  static std::shared_ptr<TextLists> Load(const std::string& path);
};

}  // namespace Kvh::Translation
