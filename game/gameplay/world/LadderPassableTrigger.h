#pragma once
#include "game/gameplay/world/PassableTrigger.h"

// The trigger of a ladder; it behaves as any passable trigger.
class LadderPassableTrigger : public Kvh::Entity::Passables::PassableTrigger {};
