/*
 * In ticket mode, shows the ticket line and sets the green background's size once, at Start.
 */
#include "game/ui/BundelTicketContentPositioner.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/TicketWallet.h"

void BundelTicketContentPositioner::Start() {
  if (!TicketWallet::TicketMode()) return;
  if (auto* t = ticketText.get()) t->SetActive(true);
  if (auto* bg = bundleContentGreenBG.get()) bg->sizeDelta = targetHeightWeight;
}
