/*
 * Decides by early returns, so the order of the tests is the priority: a snow offer hides a bonus
 * due at the same level until the offer's key is saved.
 */
#include "game/results/NextScreenRule.h"

#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"

using Kvh::Save::SavedRange;

NextScreenRule::Screen NextScreenRule::Pick(bool won, int l) {
  if (!won) return Screen::Restart;
  const bool snow = l % 5 == 0 && Kvh::Save::SaveSystem::SnowRolling() == 3;
  const bool seen = SavedRange::Int(SnowLevelKey(l), 0, SavedRange::kAny) != 0;
  if (snow && !seen) return Screen::SnowOffer;
  bool bonusDue;
  if (Kvh::Core::GameManager::IsInGameEvent()) {
    const int eventLevel = Kvh::Core::GameManager::InGameEventLevel();
    bonusDue = eventLevel >= 1 && eventLevel % 3 == 0;
  } else {
    bonusDue = l != 0 && l % 3 == 0;
  }
  // At l = 15 the snow and bonus rhythms can fall together; once the snow offer has been seen, the
  // bonus is passed over and the chest or skin progress follows.
  const bool snowSeenAt15 = snow && seen && l % 15 == 0;
  if (bonusDue && !Kvh::Core::GameManager::TargetLevelIndex && !snowSeenAt15) return Screen::Bonus;
  if (SavedRange::Int("KeyCount", 0, SavedRange::kCount) > 2) return Screen::Chest;
  return Screen::SkinProgress;
}

const char* NextScreenRule::Name(Screen screen) {
  switch (screen) {
    case Screen::Restart: return "restart";
    case Screen::SnowOffer: return "snow offer";
    case Screen::Bonus: return "bonus";
    case Screen::Chest: return "chest";
    case Screen::SkinProgress: return "skin progress";
  }
  return "?";
}
