/*
 * During a snow race, Start deactivates the object unless rolling is 1 or 3 and the saved theme is
 * nonzero.
 */
#include "game/gameplay/world/SnowThemeRemover.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"

using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;

void SnowThemeRemover::Start() {
  if (SaveSystem::SnowRace() != 1) return;
  if (!Kept(SaveSystem::SnowRolling(), SavedRange::Int("SnowTheme", 0, SavedRange::kAny))) gameObject()->SetActive(false);
}
