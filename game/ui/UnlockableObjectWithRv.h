#pragma once
#include "game/ui/TicketAwareControl.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::Unlockables {

// An item unlocked by a number of videos (or tickets), counted down in
// "<type>Save<index>RVCost". JSON: "neededRvCountToUnlockDefault": 1 or more
// (default 3).
struct UnlockableObjectWithRv : UnlockableObjectBase {
  static constexpr const char* kPlacement = "Unlock_Item_In_Shop";

  int neededRvCountToUnlockDefault = 3;
  std::function<void(bool)> OnUnlock;

  static inline engine::Event<> OnTicketClick;

  void TryUnlock(std::function<void(bool)> callback) override;
  bool IsUnlockable() const override { return true; }
  bool IsEnoughCash() const override { return false; }
  std::string GetBuyButtonText() const override;
  // One video or one ticket counted; the callback hears whether it unlocked.
  void UnlockAfterRv();
  bool ticketSub() const { return ticket_.Waiting(); }

  // Videos still needed.
  int NeededRvCountToUnlock() const;
  void SetNeededRvCountToUnlock(int v);

  void FromJson(const engine::JsonReader& r) override;

 private:
  TicketAwareControl ticket_{OnTicketClick, kPlacement, [this] { UnlockAfterRv(); }, TicketFeedback::None};
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UnlockableObjectWithRv", [] { OnTicketClick.Clear(); }};
};

}  // namespace Kvh::Unlockables
