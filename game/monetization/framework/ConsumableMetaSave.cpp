#include "game/monetization/framework/ConsumableMetaSave.h"

#include <climits>

#include "engine/core/PlayerPrefs.h"

namespace MorvestaFramework::Monetization::Common::ConsumableMeta {

void ConsumableMetaSave::Load() {
  // A damaged store value reads as no credit rather than a negative one.
  if (Amount == -1) Amount = engine::PlayerPrefs::GetCheckedInt(kKey, 0, {0, INT_MAX});
}

int ConsumableMetaSave::GetAmount() {
  Load();
  return Amount;
}

void ConsumableMetaSave::AddAmount(int amount) {
  Load();
  SetAmount(Amount + amount);
}

void ConsumableMetaSave::RemoveAmount(int amount) {
  Load();
  SetAmount(Amount - amount);
}

void ConsumableMetaSave::SetAmount(int amount) {
  Amount = amount;
  Save();
}

void ConsumableMetaSave::Save() { engine::PlayerPrefs::SetInt(kKey, Amount); }

bool ConsumableMetaSave::IsUsable(int amount) {
  Load();
  // Exactly enough credit pays.
  return inUsage_ && amount <= Amount;
}

}  // namespace MorvestaFramework::Monetization::Common::ConsumableMeta
