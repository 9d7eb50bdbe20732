#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class TicketAwareControl;

// The revive screen after a fall: one revive for a video or a ticket, a
// five-second countdown on the revive control that ends in a decline, and a
// late no-thanks. Each opening takes one choice; a video that lands after a
// decline, or a second tap, changes nothing.
class ReviveCanvas : public engine::Behaviour {
 public:
  static constexpr float reviveTime = 5.f;
  static constexpr float kNoThanksDelaySeconds = 2.f;

  engine::Ref<engine::GameObject> noThanksButton;
  engine::Ref<engine::Image> reviveButtonFill;

  float reviveCounter = 0.f;
  float result = 1.f;

  // True after a successful revive, false when the player declines.
  static inline engine::Event<bool> OnReviveChoice;
  // The revive screen closes onto the standings.
  static inline engine::Event<> OpenStandings;
  static inline engine::Event<> OnTicketClick;
  // The player declined in the current revive (the standings list it fourth).
  static inline bool reviveNoChoice = false;

  // The revive control: a ticket, else the "Revive" video.
  void ReviveButton();
  // The decline control; the countdown's timeout runs it too.
  void NoThanksButton();
  void RevivePlayer();
  // A choice was taken in this opening.
  bool Chosen() const { return chosen_; }
  // The revive video was asked for in this opening.
  bool VideoAsked() const { return videoAsked_; }

  ReviveCanvas();
  ~ReviveCanvas() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine LateNoThanks();
  bool CountdownRuns() const;

  std::unique_ptr<TicketAwareControl> revive_;
  engine::RoutineHandle lateNoThanks_;
  bool chosen_ = false;
  bool videoAsked_ = false;
  int ticketAb_ = 0;
  int newUiAb_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ReviveCanvas", [] {
    OnReviveChoice.Clear();
    OpenStandings.Clear();
    OnTicketClick.Clear();
    reviveNoChoice = false;
  }};
};
