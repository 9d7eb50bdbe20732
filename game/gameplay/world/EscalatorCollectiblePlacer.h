#pragma once
#include "game/gameplay/world/CollectiblePlacer.h"

// An escalator step: a runner's block glides onto it before going home. So
// far only the kind the block stack tells apart.
class EscalatorCollectiblePlacer : public Kvh::Entity::Collectibles::Placers::CollectiblePlacer {};
