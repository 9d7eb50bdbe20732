/*
 * Decides whether the shop mark shows by looking for one locked item that the current coins can
 * pay for. The first match ends the search.
 */
#include "game/ui/SkinShopMark.h"

#include "game/core/MoneyManager.h"
#include "game/ui/PurchasableButton.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableObjectWithCash.h"

namespace Kvh::UI::Shop {

bool SkinShopMark::NeedShow() const {
  using Unlockables::UnlockableType;
  const int cash = MoneyManager::GetCash();
  for (auto type : {UnlockableType::Character, UnlockableType::Collectible, UnlockableType::Color}) {
    for (int i = 0; i < Unlockables::UnlockableObjectBase::MaxUnlockableCount; ++i) {
      // The status is checked by index first, so items that are not locked are never loaded.
      if (Unlockables::UnlockableObjectBase::StatusOf(type, i) != Unlockables::UnlockStatus::Locked) continue;
      auto item = Unlockables::UnlockableObjectBase::Load(type, i);
      if (!item) break;  // items are numbered from 0 without gaps
      auto* coins = dynamic_cast<Unlockables::UnlockableObjectWithCash*>(item.get());
      // Items not sold for coins are passed over; a cost equal to the balance counts as
      // affordable.
      if (!coins || coins->cost > cash) continue;
      if (type == UnlockableType::Collectible && !PurchasableButton::InCastleWindow(i)) continue;
      return true;
    }
  }
  return false;
}

}  // namespace Kvh::UI::Shop
