/*
 * Picks the title once, in Awake, from the current GameState; a later change of state is not
 * followed, and a title that is not set is skipped.
 */
#include "game/results/BonusNameTypeChanger.h"

#include "engine/core/GameObject.h"
#include "game/core/GameStateHandler.h"

void BonusNameTypeChanger::Awake() {
  const auto show = [](engine::Ref<engine::GameObject>& g, bool on) {
    if (auto* o = g.get()) o->SetActive(on);
  };
  switch (GameStateHandler::GameState) {
    case GameState::Boss:
      show(bossTitle, true);
      show(normalTitle, false);
      break;
    case GameState::Bonus:
      show(normalTitle, true);
      show(bossTitle, false);
      break;
    case GameState::Normal:
      break;
  }
}
