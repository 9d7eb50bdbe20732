/*
 * Counts videos or tickets down to an unlock. TryUnlock stores the callback and presses the ticket
 * control, which calls UnlockAfterRv for each one earned. The remaining count lives in the
 * preference store, not in the object, so the button text and the countdown read the same number.
 */
#include "game/ui/UnlockableObjectWithRv.h"

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "game/core/SavedRange.h"

namespace Kvh::Unlockables {

int UnlockableObjectWithRv::NeededRvCountToUnlock() const {
  return Save::SavedRange::Int(SaveName(_unlockableType, std::to_string(index)) + "RVCost",
                               neededRvCountToUnlockDefault, Save::SavedRange::kCount);
}

void UnlockableObjectWithRv::SetNeededRvCountToUnlock(int v) {
  // Negative counts are stored as 0.
  engine::PlayerPrefs::SetInt(SaveName(_unlockableType, std::to_string(index)) + "RVCost", std::max(v, 0));
}

void UnlockableObjectWithRv::TryUnlock(std::function<void(bool)> callback) {
  OnUnlock = std::move(callback);
  if (_unlockStatus != Unlockables::UnlockStatus::Locked) {
    if (OnUnlock) OnUnlock(false);
    return;
  }
  ticket_.Press();
}

void UnlockableObjectWithRv::UnlockAfterRv() {
  // A video that ends after the item was unlocked counts for nothing.
  if (UnlockStatusData() != Unlockables::UnlockStatus::Locked) return;
  const int remaining = std::max(NeededRvCountToUnlock() - 1, 0);
  // Stored before the callback can run, so a button text rebuilt there shows the new count.
  SetNeededRvCountToUnlock(remaining);
  if (remaining == 0) {
    UnlockAndSelect(OnUnlock);
    return;
  }
  // With a default of 3, the first two videos leave 2 and 1 and end here; the third leaves 0 and
  // unlocks.
  SetUnlockResult(this, OnUnlock, false);
}

std::string UnlockableObjectWithRv::GetBuyButtonText() const {
  const int needed = neededRvCountToUnlockDefault;
  // Shows videos watched, not left: 2 remaining of 3 gives "1/3".
  return std::to_string(needed - NeededRvCountToUnlock()) + "/" + std::to_string(needed);
}

void UnlockableObjectWithRv::FromJson(const engine::JsonReader& r) {
  neededRvCountToUnlockDefault = r.GetOr<int>("neededRvCountToUnlockDefault", 3);
  if (neededRvCountToUnlockDefault < 1)
    r.Child("neededRvCountToUnlockDefault").Fail("an item needs at least one video");
  UnlockableObjectBase::FromJson(r);
}

}  // namespace Kvh::Unlockables
