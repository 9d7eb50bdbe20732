#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

class StartCanvas;

// The gift pop-up on the start screen, shown on chosen levels by the level
// end's scene watcher: its claim pays 1000 coins once, stored at the tap,
// and asks the platform for an in-app review.
class GiftPopupObject : public engine::Behaviour {
 public:
  static constexpr int kCoins = 1000;

  engine::Ref<StartCanvas> sc;
  // The start screen listens; the pop-up itself does not raise it.
  static inline engine::Event<> OnClaim;

  void ButtonClick();
  bool claimed() const { return claimed_; }

 protected:
  void OnEnable() override { claimed_ = false; }

 private:
  bool claimed_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.GiftPopupObject", [] { OnClaim.Clear(); }};
};
