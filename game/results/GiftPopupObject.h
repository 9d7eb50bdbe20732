#pragma once
#include "engine/core/Behaviour.h"

// The gift pop-up of level scenes and the start screen, shown and hidden
// through its object's active state. Its paying button comes with the
// result panels.
class GiftPopupObject : public engine::Behaviour {};
