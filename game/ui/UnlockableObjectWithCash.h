#pragma once
#include <memory>

#include "game/ui/TicketAwareControl.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::Unlockables {

// An item bought with coins; one the player cannot afford can be had for
// one video (or one ticket) instead. JSON: "cost": coins (0 or more).
struct UnlockableObjectWithCash : UnlockableObjectBase {
  static constexpr const char* kPlacement = "Unlock_Item_In_Shop";

  int cost = 0;
  std::function<void(bool)> OnUnlock;

  static inline engine::Event<> OnTicketClick;

  void TryUnlock(std::function<void(bool)> callback) override;
  bool IsUnlockable() const override;
  bool IsEnoughCash() const override;
  bool IsCashEnough() const { return IsEnoughCash(); }
  std::string GetBuyButtonText() const override;
  // One video or one ticket: unlocked and selected, no coins taken.
  void UnlockAfterRv();
  // The wait for a ticket, if the control waits.
  bool ticketSub() const { return ticket_.Waiting(); }

  void FromJson(const engine::JsonReader& r) override;

 private:
  TicketAwareControl ticket_{OnTicketClick, kPlacement, [this] { UnlockAfterRv(); }, TicketFeedback::None};
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UnlockableObjectWithCash", [] { OnTicketClick.Clear(); }};
};

}  // namespace Kvh::Unlockables
