#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

// The ticket video on the no-ads screen: one watched video earns one ticket.
class NoAdsTicketRVButton : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "skipads";

  // The no-ads screen this button sits on, if any.
  engine::Ref<engine::GameObject> noadsCanvas;
  // The screen was opened from the start screen's main button.
  bool startFromMainButton = false;

  // A ticket was earned (and is in the balance).
  static inline engine::Event<> OnRvTicketDone;
  static inline engine::Event<> PlayTicketGainAnimEvent;

  void ButtonClick();
  void GiveTicket();
  void PlayTicketGainAnim();

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.NoAdsTicketRVButton", [] {
    OnRvTicketDone.Clear();
    PlayTicketGainAnimEvent.Clear();
  }};
};
