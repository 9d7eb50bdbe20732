#include "game/core/MoneyManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/PlayerPrefs.h"

int MoneyManager::GetCash() {
  Cash = engine::PlayerPrefs::GetInt(kCashKey, kDefaultCash);
  return Cash;
}

void MoneyManager::SetCash(int newAmount) { Store(newAmount); }

int MoneyManager::AddCash(int amount) {
  Store(static_cast<long long>(engine::PlayerPrefs::GetInt(kCashKey, kDefaultCash)) + amount);
  return Cash;
}

void MoneyManager::Purchase(int amount) {
  long long left = static_cast<long long>(engine::PlayerPrefs::GetInt(kCashKey, kDefaultCash)) - amount;
  Store(std::max(left, 0LL));
}

void MoneyManager::Store(long long amount) {
  Cash = static_cast<int>(std::clamp<long long>(amount, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
  engine::PlayerPrefs::SetInt(kCashKey, Cash);
  OnMoneyChange();
}
