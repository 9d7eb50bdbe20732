#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

class TicketAwareControl;

// The duel's start button: shown while the player stands in the duel
// passage's trigger; a ticket or the video "Bonus1V1" accepts the duel.
class Bonus1V1Button : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "Bonus1V1";

  // Waiting for a ticket.
  bool subscribedBoss = false;

  // The duel is accepted.
  static inline engine::Event<> OnRVAccept;
  // A ticket was spent on the duel.
  static inline engine::Event<> OnTicketClick;

  void OnClick();
  // Starts the duel and hides the button.
  void _1V1Start();
  void Unsub();

  Bonus1V1Button();
  ~Bonus1V1Button() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  void Hide();
  void WatchVideo(std::shared_ptr<bool> paid);

  std::unique_ptr<TicketAwareControl> control_;
  bool accepted_ = false;
  static inline const engine::RunReset reset_{"game.Bonus1V1Button", [] {
    OnRVAccept.Clear();
    OnTicketClick.Clear();
  }};
};
