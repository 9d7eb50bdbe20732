/*
 * Turns the achievement list in JSON into groups of loaded tier assets. FromJson checks the class
 * names and stores only the tier paths; Groups later loads each path through LoadTier, which picks
 * the concrete type from a table keyed by class name. A bad class name is therefore reported while
 * reading, but a missing tier asset only when the groups are built.
 */
#include "game/results/achievements/AchievementCatalog.h"

#include <functional>
#include <map>

#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"
#include "game/results/achievements/CastleAchievementSO.h"
#include "game/results/achievements/CollectCoinsInOneBonusLevelAchievementSO.h"
#include "game/results/achievements/EmptyAchievementsSO.h"
#include "game/results/achievements/FinishAsOrderSO.h"
#include "game/results/achievements/FinishTimeAchievementSO.h"
#include "game/results/achievements/FinishUnderTimeAndExtraBlockAchievementSO.h"
#include "game/results/achievements/FinishWithExtraBlockSO.h"
#include "game/results/achievements/FinishWithExtraBlockTotalSO.h"
#include "game/results/achievements/KnockEnemyAchievementSO.h"
#include "game/results/achievements/KnockOutEnemyAchievementSO.h"
#include "game/results/achievements/MultiplyCoinAchievementSO.h"
#include "game/results/achievements/OpenChestAchievementSO.h"
#include "game/results/achievements/PassThroughBridgeAchievementSO.h"
#include "game/results/achievements/PassThroughBridgeAchievementTotalSO.h"
#include "game/results/achievements/PassThroughMultipliersInALevelAchievementSO.h"
#include "game/results/achievements/PassThroughMultipliersTotalAchievementSO.h"
#include "game/results/achievements/PlayThemeOnceAchievementSO.h"
#include "game/results/achievements/PlayXSecondsTotalAchievementSO.h"
#include "game/results/achievements/ReviveAchievementSO.h"
#include "game/results/achievements/SkipLevelAchievementSO.h"
#include "game/results/achievements/StartWithExtraBlocks.h"
#include "game/results/achievements/UnlockNewCharacterSO.h"
#include "game/results/achievements/UnlockNewCollectibleSO.h"
#include "game/results/achievements/UnlockNewColorSO.h"

namespace Achievement {
namespace {
using Loader = std::function<std::shared_ptr<AchievementBaseSO>(const std::string&)>;

// Captures the concrete type at compile time, so the table can hold loaders of one signature. The
// asset is loaded as T, which lets the subclass read its own fields, and is then handed out as the
// shared base.
template <class T>
Loader Of() {
  return [](const std::string& path) { return std::static_pointer_cast<AchievementBaseSO>(engine::Resources::Load<T>(path)); };
}

// Built on the first call and kept from then on, so it does not depend on the order in which
// statics are initialised. A new achievement class needs an entry here, and its key must equal the
// "class" text in the JSON exactly, or FromJson rejects the group.
const std::map<std::string, Loader>& Loaders() {
  static const std::map<std::string, Loader> loaders = {
      {"CastleAchievementSO", Of<CastleAchievementSO>()},
      {"CollectCoinsInOneBonusLevelAchievementSO", Of<CollectCoinsInOneBonusLevelAchievementSO>()},
      {"EmptyAchievementsSO", Of<EmptyAchievementsSO>()},
      {"FinishAsOrderSO", Of<FinishAsOrderSO>()},
      {"FinishTimeAchievementSO", Of<FinishTimeAchievementSO>()},
      {"FinishUnderTimeAndExtraBlockAchievementSO", Of<FinishUnderTimeAndExtraBlockAchievementSO>()},
      {"FinishWithExtraBlockSO", Of<FinishWithExtraBlockSO>()},
      {"FinishWithExtraBlockTotalSO", Of<FinishWithExtraBlockTotalSO>()},
      {"KnockEnemyAchievementSO", Of<KnockEnemyAchievementSO>()},
      {"KnockOutEnemyAchievementSO", Of<KnockOutEnemyAchievementSO>()},
      {"MultiplyCoinAchievementSO", Of<MultiplyCoinAchievementSO>()},
      {"OpenChestAchievementSO", Of<OpenChestAchievementSO>()},
      {"PassThroughBridgeAchievementSO", Of<PassThroughBridgeAchievementSO>()},
      {"PassThroughBridgeAchievementTotalSO", Of<PassThroughBridgeAchievementTotalSO>()},
      {"PassThroughMultipliersInALevelAchievementSO", Of<PassThroughMultipliersInALevelAchievementSO>()},
      {"PassThroughMultipliersTotalAchievementSO", Of<PassThroughMultipliersTotalAchievementSO>()},
      {"PlayThemeOnceAchievementSO", Of<PlayThemeOnceAchievementSO>()},
      {"PlayXSecondsTotalAchievementSO", Of<PlayXSecondsTotalAchievementSO>()},
      {"ReviveAchievementSO", Of<ReviveAchievementSO>()},
      {"SkipLevelAchievementSO", Of<SkipLevelAchievementSO>()},
      {"StartWithExtraBlocks", Of<StartWithExtraBlocks>()},
      {"UnlockNewCharacterSO", Of<UnlockNewCharacterSO>()},
      {"UnlockNewCollectibleSO", Of<UnlockNewCollectibleSO>()},
      {"UnlockNewColorSO", Of<UnlockNewColorSO>()},
  };
  return loaders;
}
}  // namespace

bool AchievementCatalog::IsKnownClass(const std::string& className) { return Loaders().count(className) > 0; }

// An unknown class throws, with the path in the message to locate the entry. The loader's result
// is passed on unchecked, so callers must test for null as Groups does.
std::shared_ptr<AchievementBaseSO> AchievementCatalog::LoadTier(const std::string& className, const std::string& path) {
  auto it = Loaders().find(className);
  if (it == Loaders().end()) throw engine::ContentError("unknown achievement class '" + className + "' for " + path);
  return it->second(path);
}

void AchievementCatalog::FromJson(const engine::JsonReader& r) {
  // Reading again replaces the old list instead of appending to it, which would duplicate every
  // group.
  entries.clear();
  for (const auto& g : r.Array("groups")) {
    Entry e;
    e.className = g.Get<std::string>("class");
    // Checked at reading time so that the error points at the field in the JSON, not at a later
    // load.
    if (!IsKnownClass(e.className)) g.Child("class").Fail("unknown achievement class '" + e.className + "'");
    // The paths keep their order from the JSON, and Groups loads them in that same order.
    for (const auto& t : g.Array("tiers")) e.tiers.push_back(t.As<std::string>());
    // Keeps the rule that an entry has at least one tier, so a group built from it is not empty.
    if (e.tiers.empty()) g.Fail("an achievement needs at least one tier");
    e.addAll = g.GetOr("addAll", false);
    e.overrideGameLoop = g.GetOr("overrideGameLoop", false);
    entries.push_back(std::move(e));
  }
}

// Loads every tier on each call and returns a new list; entries stays unchanged. The groups come
// out in the order of the JSON, with both flags copied across.
std::vector<AchievementsGroup> AchievementCatalog::Groups() const {
  std::vector<AchievementsGroup> out;
  for (const auto& e : entries) {
    AchievementsGroup g;
    g.addAll = e.addAll;
    g.overrideGameLoop = e.overrideGameLoop;
    for (const auto& tierPath : e.tiers) {
      auto tier = LoadTier(e.className, tierPath);
      // One missing tier abandons the whole result: the exception discards the groups built so
      // far, so a caller gets either the full list or none. The message names both the catalog and
      // the tier path.
      if (!tier) throw engine::ContentError(path + ".json: achievement tier '" + tierPath + "' not found");
      g.group.push_back(std::move(tier));
    }
    out.push_back(std::move(g));
  }
  return out;
}

}  // namespace Achievement
