/*
 * Picks the next character to unlock whenever the panel is enabled and grants it at most once per
 * opening, closing the panel afterwards.
 */
#include "game/results/WeeklyGiftPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/ui/UnlockableObjectBase.h"

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

void WeeklyGiftPanel::OnEnable() {
  claimed_ = false;
  skin = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  // With no character left to offer the panel closes itself, and ClaimReward has nothing to grant.
  if (!skin) {
    if (auto* ui = ::UIManager::instance.get()) ui->WeeklyGiftToggle(false);
    return;
  }
  skinIndex = skin->index;
}

void WeeklyGiftPanel::ClaimReward() {
  if (claimed_ || !skin) return;
  claimed_ = true;
  UnlockableObjectBase::Grant(UnlockableType::Character, skin->index);
  if (auto* ui = ::UIManager::instance.get()) ui->WeeklyGiftToggle(false);
}
