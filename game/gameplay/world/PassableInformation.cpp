/*
 * Answers the AI's questions about how a passable's steps are coloured. The step list is taken
 * once, at the first query, but the colours are counted anew at each one. Both ratios divide by
 * the full list, so unplaced steps lower them.
 */
#include "game/gameplay/world/PassableInformation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ICollectiblePlacer.h"

namespace Kvh::DataHolders {

using Entity::Collectibles::ColorsEqual;

PassableInformation::PassableInformation(engine::Transform* passableTransform, Entity::AITargets::IAITarget* target,
                                         engine::Transform* entry, bool hackable, bool aiPass)
    : passable(passableTransform), inRef(entry), AITarget(target), isHackable(hackable), canAIPass(aiPass) {}

void PassableInformation::TakePlacers() {
  // A flag is used and not an empty-list test, so a passable without steps is not searched again.
  // Steps added after the first query are not seen.
  if (placersTaken_) return;
  placersTaken_ = true;
  if (auto* t = passable.get())
    for (auto* p : t->GetComponentsInChildren<Entity::Collectibles::Placers::ICollectiblePlacer>(true))
      placers.emplace_back(p);
}

int PassableInformation::PlacerCount() {
  TakePlacers();
  return static_cast<int>(placers.size());
}

PassableInformation::ColorCounts PassableInformation::ColorsOnPassable(std::optional<engine::Color> toIgnore) {
  TakePlacers();
  colorsOnPassable.clear();
  for (auto& ref : placers) {
    auto* step = ref.get();
    // A step that no longer exists is left out of the counts but still adds to PlacerCount.
    if (!step) continue;
    const engine::Color c = step->Color();
    // Steps coloured white, red, red and blue with blue ignored give one entry, red with 2.
    if (ColorsEqual(c, baseColor) || (toIgnore && ColorsEqual(c, *toIgnore))) continue;
    auto it = std::find_if(colorsOnPassable.begin(), colorsOnPassable.end(),
                           [&](const auto& entry) { return ColorsEqual(entry.first, c); });
    if (it == colorsOnPassable.end())
      colorsOnPassable.emplace_back(c, 1);
    else
      ++it->second;
  }
  // The caller gets a copy, which stays valid when the next call clears the member.
  return colorsOnPassable;
}

// With 3 red steps of 10, red gives 0.3. White gives 0, since the count leaves unplaced steps out.
float PassableInformation::GetColorRatio(engine::Color colour) {
  const ColorCounts counts = ColorsOnPassable();
  const int n = PlacerCount();
  if (n == 0) return 0.f;
  for (const auto& [c, count] : counts)
    if (ColorsEqual(c, colour)) return static_cast<float>(count) / static_cast<float>(n);
  return 0.f;
}

float PassableInformation::GetHighestRatio() {
  const ColorCounts counts = ColorsOnPassable();
  const int n = PlacerCount();
  if (n == 0) return 0.f;
  int highest = 0;
  for (const auto& entry : counts)
    if (entry.second > highest) highest = entry.second;
  return static_cast<float>(highest) / static_cast<float>(n);
}

}  // namespace Kvh::DataHolders
