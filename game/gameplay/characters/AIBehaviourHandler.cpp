#include "game/gameplay/characters/AIBehaviourHandler.h"

namespace Kvh::Utility {

void AIBehaviourHandler::Hack(Entity::AITargets::IAITarget*) {}

}  // namespace Kvh::Utility
