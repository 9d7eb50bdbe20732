#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// Raises the not-enough-tickets event from a ticket-aware control's press.
class TicketAbClick : public engine::Behaviour {
 public:
  static inline engine::Event<> NotEnoughtTicket;

  // Ticket mode 5 and above with no ticket.
  void TicketClick();
  static bool NoTicketToWaitFor();

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.TicketAbClick", [] { NotEnoughtTicket.Clear(); }};
};
