#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Kvh::Entity::Collectibles::Placers {
class CollectiblePlacer;
}

// Parent of the steps of one snow-race bridge: reports how much of it is placed.
class PlacerHolder : public engine::Behaviour {
 public:
  // The steps below, in hierarchy order, taken when it first runs.
  std::vector<engine::Ref<Kvh::Entity::Collectibles::Placers::CollectiblePlacer>> allCollectiblePlacer;
  // Step renderers below the holder, those shown, and the colour just placed.
  engine::Event<int, int, engine::Color> onPlaced;

  void OnPlaced(engine::Color colour);

 protected:
  void Start() override;
};
