#include "game/gameplay/characters/AiRevive.h"

void AiRevive::SetHitData(glm::vec3, bool) {}

void AiRevive::OnRvAccept() {}
