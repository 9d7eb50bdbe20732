#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// The ticket balance ("ticketCount"). Every change is written at once, in
// the frame of the press or grant that caused it, so a ticket and what it
// paid for are stored together; a ticket fly only animates. The balance
// never goes below 0.
class TicketWallet {
 public:
  static constexpr const char* kTicketCountKey = "ticketCount";

  static int Count();
  // Ticket mode: TicketAb above 3, read afresh.
  static bool TicketMode();
  // Takes one ticket; false (nothing written) when there is none.
  static bool Spend();
  // Adds tickets (a ticket video, a bought pack or bundle).
  static void Gain(int amount = 1);
  // The developer screen's reset.
  static void Clear();

  // A ticket was spent on a reward; a ticket was earned.
  static inline engine::Event<> OnTicketSpent;
  static inline engine::Event<int> OnTicketGained;

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.TicketWallet", [] {
    OnTicketSpent.Clear();
    OnTicketGained.Clear();
  }};
};
