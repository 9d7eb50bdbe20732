#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// Plays the ticket spend and gain animations and shows the race's ticket
// count once the race starts in ticket mode. One per scene with ticket-aware
// controls. The balance itself changes through TicketWallet, whether or not
// a canvas is there.
class TicketCanvas : public engine::Behaviour {
 public:
  engine::Template TicketAnimation;
  engine::Template TicketAnimationGain;
  engine::Ref<engine::GameObject> ticketAmountText;

  void TicketSpend();
  void TicketGainAnimation();
  void GameStart();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Unhook();
  bool hooked_ = false;
  bool gameStartHooked_ = false;
};
