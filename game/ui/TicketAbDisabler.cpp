/*
 * Switches its own object off at start unless ticket mode is on.
 */
#include "game/ui/TicketAbDisabler.h"

#include "engine/core/GameObject.h"
#include "game/ui/TicketWallet.h"

void TicketAbDisabler::Start() {
  if (!TicketWallet::TicketMode()) gameObject()->SetActive(false);
}
