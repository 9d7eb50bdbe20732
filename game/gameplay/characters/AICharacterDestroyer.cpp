/*
 * Takes a non-boss runner out once: eliminated_ stops repeated calls, and its actions are
 * cancelled before the object is switched off.
 */
#include "game/gameplay/characters/AICharacterDestroyer.h"

#include "game/gameplay/characters/ActionController.h"

namespace Kvh::Entity::Destroyers {

void AICharacterDestroyer::Act() {
  if (boss || eliminated_) return;
  eliminated_ = true;
  if (auto* controller = GetComponent<Controllers::Playables::ActionController>()) controller->CancellAllActions();
  gameObject()->SetActive(false);
}

}  // namespace Kvh::Entity::Destroyers
