#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

// The not-enough-tickets flow: by ticket mode, the two-button panel (5),
// the pop-up (6) or the no-ads screen at once (7).
class TicketPopUpPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> TicketPopuPanel;
  engine::Ref<engine::GameObject> Ticket2Buttons;
  engine::Ref<engine::GameObject> NoAdsCanvas;
  engine::Ref<engine::GameObject> ticketInGameText;

  // Every waiting control stops waiting.
  static inline engine::Event<> TicketUnsub;

  void OnButtonClickNotEnoughtTicket();
  void OpenNoAdsCanvas();
  void Ticket2ButtonsOpenNoAdsCanvas();
  void ExitTicketPopupPanel();
  void ExitTicket2Buttons();
  void CallNoadsForTicket(int) {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Feedback();
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.TicketPopUpPanel", [] { TicketUnsub.Clear(); }};
};
