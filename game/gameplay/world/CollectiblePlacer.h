#pragma once
#include "engine/core/Behaviour.h"
#include "game/gameplay/world/ICollectiblePlacer.h"

namespace Kvh::Entity::Collectibles::Placers {

// A step of a bridge, stair or ladder. So far only the base the step kinds
// derive from; the placing decision comes with the steps work.
class CollectiblePlacer : public engine::Behaviour, public ICollectiblePlacer {};

}  // namespace Kvh::Entity::Collectibles::Placers
