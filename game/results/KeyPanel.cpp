/*
 * Shows one icon per saved key on Awake and whenever UnlockKeys is called.
 */
#include "game/results/KeyPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/SavedRange.h"
#include "game/results/ChestManager.h"

void KeyPanel::Awake() { UnlockKeys(); }

void KeyPanel::UnlockKeys() {
  currentKeyIndex = Kvh::Save::SavedRange::Int(ChestManager::kKeyCountKey, 0, Kvh::Save::SavedRange::kCount);
  // Capped by the icons available: 5 keys with 3 icons show 3, while currentKeyIndex still holds
  // 5.
  const int shown = std::min<int>(currentKeyIndex, static_cast<int>(keys.size()));
  for (int i = 0; i < shown; ++i)
    if (keys[i]) keys[i]->SetActive(true);
}

engine::Transform* KeyPanel::GetTargetKeyTransform() const {
  return !keys.empty() && keys[0] ? keys[0]->transform() : nullptr;
}
