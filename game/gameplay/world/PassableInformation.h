#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace Kvh::Entity::AITargets {
class IAITarget;
}
namespace Kvh::Entity::Collectibles::Placers {
class ICollectiblePlacer;
}

namespace Kvh::DataHolders {

// What the AI reads of a passable: where it is and enters, whether it may
// use it, and how its steps are coloured.
class PassableInformation {
 public:
  // Colour -> number of steps, in first-seen step order.
  using ColorCounts = std::vector<std::pair<engine::Color, int>>;

  engine::Ref<engine::Transform> passable;
  engine::Ref<engine::Transform> inRef;
  engine::Ref<Entity::AITargets::IAITarget> AITarget;
  bool isHackable = true;
  bool canAIPass = true;
  // The colour of an unplaced step; it never changes.
  const engine::Color baseColor{1.f, 1.f, 1.f, 1.f};
  // The steps below the passable, taken on first use.
  std::vector<engine::Ref<Entity::Collectibles::Placers::ICollectiblePlacer>> placers;
  ColorCounts colorsOnPassable;

  PassableInformation(engine::Transform* passableTransform, Entity::AITargets::IAITarget* target,
                      engine::Transform* entry, bool hackable, bool aiPass);

  // A fresh count of the placed steps' colours, leaving out `toIgnore`.
  ColorCounts ColorsOnPassable(std::optional<engine::Color> toIgnore = std::nullopt);
  // Share of the steps in that colour; 0 without steps or when absent.
  float GetColorRatio(engine::Color colour);
  // Share of the steps in the most frequent colour (the first seen on a
  // tie); 0 without steps or when nothing is placed.
  float GetHighestRatio();
  int PlacerCount();

 private:
  void TakePlacers();
  bool placersTaken_ = false;
};

}  // namespace Kvh::DataHolders
