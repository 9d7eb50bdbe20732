/*
 * Deactivates its own object at Start when TicketWallet::TicketMode() is false.
 */
#include "game/ui/TicketInBundleDisabler.h"

#include "engine/core/GameObject.h"
#include "game/ui/TicketWallet.h"

void TicketInBundleDisabler::Start() {
  if (!TicketWallet::TicketMode()) gameObject()->SetActive(false);
}
