/*
 * Reads the coin balance from the preference store and sends each change through Store, which
 * clamps, saves and then notifies.
 */
#include "game/core/MoneyManager.h"

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "game/core/SavedRange.h"

using Kvh::Save::SavedRange;

namespace {
int Stored() { return SavedRange::Int(MoneyManager::kCashKey, MoneyManager::kDefaultCash, SavedRange::kCount); }
}  // namespace

// Refreshes Cash from the store without raising OnMoneyChange.
int MoneyManager::GetCash() {
  Cash = Stored();
  return Cash;
}

void MoneyManager::SetCash(int newAmount) { Store(newAmount); }

int MoneyManager::AddCash(int amount) {
  Store(static_cast<long long>(Stored()) + amount);
  return Cash;
}

void MoneyManager::Purchase(int amount) { Store(static_cast<long long>(Stored()) - amount); }

// Cash and the stored value are both set before the event, so a listener sees the new balance
// either way.
void MoneyManager::Store(long long amount) {
  Cash = static_cast<int>(std::clamp<long long>(amount, SavedRange::kCount.min, SavedRange::kCount.max));
  engine::PlayerPrefs::SetInt(kCashKey, Cash);
  OnMoneyChange();
}
