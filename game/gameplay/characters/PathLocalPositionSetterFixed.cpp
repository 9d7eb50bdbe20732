/*
 * Rewrites the local position in LateUpdate, overriding moves made during Update.
 */
#include "game/gameplay/characters/PathLocalPositionSetterFixed.h"

#include "engine/core/Transform.h"

void PathLocalPositionSetterFixed::LateUpdate() { transform()->SetLocalPosition(setTo); }
