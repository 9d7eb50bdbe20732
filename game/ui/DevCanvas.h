#pragma once
#include "engine/core/Behaviour.h"

// The developer canvas under the game canvas; the screen switcher flips its
// parent object in debug mode. Its buttons come with the developer-screen work.
class DevCanvas : public engine::Behaviour {};
