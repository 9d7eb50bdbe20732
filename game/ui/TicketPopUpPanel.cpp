/*
 * Listens to TicketAbClick::NotEnoughtTicket from Start to OnDestroy and picks what to show from
 * SaveSystem::TicketAb(), read at each event. The button handlers then open the no-ads canvas or
 * close a panel. Show skips references that are not set, so a scene may leave panels out.
 */
#include "game/ui/TicketPopUpPanel.h"

#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/ui/TicketAbClick.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (auto* o = g.get()) o->SetActive(on);
}
}  // namespace

void TicketPopUpPanel::Start() { TicketAbClick::NotEnoughtTicket.Add(this, &TicketPopUpPanel::OnButtonClickNotEnoughtTicket); }

void TicketPopUpPanel::OnDestroy() {
  // Must name the same object and method as the Add in Start, or the event would go on calling a
  // destroyed panel.
  TicketAbClick::NotEnoughtTicket.Remove(this, &TicketPopUpPanel::OnButtonClickNotEnoughtTicket);
}

void TicketPopUpPanel::OnButtonClickNotEnoughtTicket() {
  switch (Kvh::Save::SaveSystem::TicketAb()) {
    case 5: Show(Ticket2Buttons, true); break;
    case 6: Show(TicketPopuPanel, true); break;
    case 7:
      OpenNoAdsCanvas();
      Show(ticketInGameText, false);
      break;
    default: break;
  }
}

void TicketPopUpPanel::Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}

void TicketPopUpPanel::OpenNoAdsCanvas() {
  Feedback();
  Show(NoAdsCanvas, true);
}

void TicketPopUpPanel::Ticket2ButtonsOpenNoAdsCanvas() { OpenNoAdsCanvas(); }

void TicketPopUpPanel::ExitTicketPopupPanel() {
  Feedback();
  TicketUnsub();
  Show(TicketPopuPanel, false);
}

void TicketPopUpPanel::ExitTicket2Buttons() { Show(Ticket2Buttons, false); }
