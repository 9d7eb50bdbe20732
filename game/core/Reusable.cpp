/*
 * Keeps ReturnToPool subscribed from Awake to OnDestroy; a subclass overriding either must call
 * the base version.
 */
#include "game/core/Reusable.h"

#include "game/core/GameManager.h"

namespace Kvh::Core {

void Reusable::Awake() { GameManager::OnBeforeNewLevel.Add(this, &Reusable::ReturnToPool); }

void Reusable::OnDestroy() { GameManager::OnBeforeNewLevel.Remove(this, &Reusable::ReturnToPool); }

}  // namespace Kvh::Core
