/*
 * Offers the next character skin on a panel and, when the offer comes before the end canvas, ends
 * the level once it is answered. Claim stores the skin and the timing and opens the panel;
 * ClaimButton unlocks and selects the skin, NoThanks leaves it alone, and both finish through
 * EndLevelIfDue.
 */
#include "game/results/castle/CasttleThemeSkinReward.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/results/WinLoseController.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;
}  // namespace

void CasttleThemeSkinReward::Claim(bool beforeEndCanvas) {
  skinThemeBeforeEndCanvas = beforeEndCanvas;
  skinObject = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  if (skinObject)
    if (auto* image = skinImage.get()) image->sprite = skinObject->uiImage.empty() ? nullptr : engine::Sprite::Create(skinObject->uiImage);
  if (auto* p = Panel.get()) p->SetActive(true);
}

void CasttleThemeSkinReward::ClaimButton() {
  // Only an open panel gives: a second press finds it closed.
  auto* p = Panel.get();
  if (p && !p->activeSelf()) return;
  // A skin unlocked in some other way while the panel was open is not selected again.
  if (skinObject && skinObject->UnlockStatusData() == UnlockStatus::Locked) {
    skinObject->SetUnlockStatusData(UnlockStatus::Selected);
    UnlockableObjectBase::RaiseSelectedChangeEvent(skinObject.get(), UnlockableType::Character);
  }
  if (p) p->SetActive(false);
  EndLevelIfDue();
}

void CasttleThemeSkinReward::NoThanks() {
  auto* p = Panel.get();
  // A press on a closed panel must not raise the level end again.
  if (p && !p->activeSelf()) return;
  EndLevelIfDue();
  if (p) p->SetActive(false);
}

void CasttleThemeSkinReward::EndLevelIfDue() {
  if (skinThemeBeforeEndCanvas) Kvh::Controllers::UI::WinLoseController::OnLevelEnd(true);
}
