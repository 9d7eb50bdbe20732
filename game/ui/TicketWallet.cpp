/*
 * Keeps the balance in PlayerPrefs with no cached copy, so Count reads the stored value at each
 * call. Spend and Gain write first and raise their event afterwards, so a listener that calls
 * Count gets the new balance.
 */
#include "game/ui/TicketWallet.h"

#include "engine/core/PlayerPrefs.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"

int TicketWallet::Count() { return Kvh::Save::SavedRange::Int(kTicketCountKey, 0, Kvh::Save::SavedRange::kCount); }

bool TicketWallet::TicketMode() { return Kvh::Save::SaveSystem::TicketAb() > 3; }

bool TicketWallet::Spend() {
  const int count = Count();
  if (count <= 0) return false;
  engine::PlayerPrefs::SetInt(kTicketCountKey, count - 1);
  OnTicketSpent();
  return true;
}

void TicketWallet::Gain(int amount) {
  // Zero or negative amounts write nothing and raise no event.
  if (amount <= 0) return;
  engine::PlayerPrefs::SetInt(kTicketCountKey,
                              Kvh::Save::SavedRange::Add(Count(), amount, Kvh::Save::SavedRange::kCount));
  OnTicketGained(amount);
}

void TicketWallet::Clear() { engine::PlayerPrefs::SetInt(kTicketCountKey, 0); }
