#pragma once
#include "game/results/EndingObjectHandler.h"

// The won-level result panel.
class WinObjectHandler : public EndingObjectHandler {};
