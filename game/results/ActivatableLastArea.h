#pragma once
#include "game/results/ActivatableArea.h"

namespace Kvh::Entity::Environment::LevelEnds {

// The last area of the end stage; it differs only by its type.
class ActivatableLastArea : public ActivatableArea {};

}  // namespace Kvh::Entity::Environment::LevelEnds
