/*
 * The delay is read once, at Start; later changes have no effect.
 */
#include "game/core/Destroyer.h"

#include "engine/core/GameObject.h"

namespace Kvh::Utility {

void Destroyer::Start() { engine::Destroy(gameObject(), delay); }

}  // namespace Kvh::Utility
