/*
 * Raises the event only when a press finds ticket mode 5 or above and no ticket.
 */
#include "game/ui/TicketAbClick.h"

#include "game/core/SaveSystem.h"
#include "game/ui/TicketWallet.h"

bool TicketAbClick::NoTicketToWaitFor() {
  return Kvh::Save::SaveSystem::TicketAb() >= 5 && TicketWallet::Count() <= 0;
}

void TicketAbClick::TicketClick() {
  if (NoTicketToWaitFor()) NotEnoughtTicket();
}
