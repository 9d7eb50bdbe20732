/*
 * Decides whether a press on a coin-priced item buys it at once or goes to the ticket control. An
 * affordable, locked item is unlocked and paid for inside TryUnlock. Otherwise the callback is
 * parked in OnUnlock until the control calls UnlockAfterRv, which takes no coins.
 */
#include "game/ui/UnlockableObjectWithCash.h"

#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/analytics/AllDesignEvent.h"

namespace Kvh::Unlockables {
namespace {
const char* ShopName(UnlockableType type) {
  switch (type) {
    case UnlockableType::Character: return "SkinShop";
    case UnlockableType::Collectible: return "BlockShop ";
    case UnlockableType::Color: return "ColorsShop";
  }
  return "SkinShop";
}
}  // namespace

void UnlockableObjectWithCash::TryUnlock(std::function<void(bool)> callback) {
  // Equality is enough: a cost of 100 with exactly 100 coins buys the item.
  if (UnlockStatusData() == Unlockables::UnlockStatus::Locked && MoneyManager::GetCash() >= cost) {
    UnlockAndSelect(callback);
    Save::SaveSystem::SetTotalCoinSpent(cost);
    MoneyManager::Purchase(cost);
    AllDesignEvent::Spend(ShopName(_unlockableType), cost);
    return;
  }
  // UnlockAfterRv takes no arguments, so the callback must be stored before the press that may
  // lead to it.
  OnUnlock = std::move(callback);
  if (_unlockStatus != Unlockables::UnlockStatus::Locked) {
    if (OnUnlock) OnUnlock(false);
    return;
  }
  ticket_.Press();
}

void UnlockableObjectWithCash::UnlockAfterRv() {
  // A video that ends after the item was bought pays nothing twice.
  if (UnlockStatusData() != Unlockables::UnlockStatus::Locked) return;
  UnlockAndSelect(OnUnlock);
}

bool UnlockableObjectWithCash::IsUnlockable() const {
  // An owned item gives false however many coins there are.
  return IsEnoughCash() && _unlockStatus == Unlockables::UnlockStatus::Locked;
}

bool UnlockableObjectWithCash::IsEnoughCash() const { return MoneyManager::GetCash() >= cost; }

std::string UnlockableObjectWithCash::GetBuyButtonText() const { return std::to_string(cost); }

void UnlockableObjectWithCash::FromJson(const engine::JsonReader& r) {
  cost = r.Get<int>("cost");
  // Zero passes, which makes the item affordable with an empty purse.
  if (cost < 0) r.Child("cost").Fail("a price cannot be negative");
  UnlockableObjectBase::FromJson(r);
}

}  // namespace Kvh::Unlockables
