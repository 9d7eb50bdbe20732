#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/results/achievements/AchievementsGroup.h"

namespace Achievement {

// The game's achievements as content lists them ("Achievements/Catalog"):
// {"groups": [{"class": "<tier asset class>", "tiers": ["<path>", ..],
//              "addAll": false, "overrideGameLoop": false}, ..]}.
struct AchievementCatalog : engine::DataAsset {
  struct Entry {
    std::string className;
    std::vector<std::string> tiers;
    bool addAll = false;
    bool overrideGameLoop = false;
  };
  std::vector<Entry> entries;

  void FromJson(const engine::JsonReader& r) override;
  // Loads every tier asset; throws ContentError naming the catalog and the
  // tier for a tier file that is missing.
  std::vector<AchievementsGroup> Groups() const;

  // The tier asset at `path` read as the named class; nullptr when the file
  // is missing. Throws ContentError for an unknown class.
  static std::shared_ptr<AchievementBaseSO> LoadTier(const std::string& className, const std::string& path);
  static bool IsKnownClass(const std::string& className);
};

}  // namespace Achievement
