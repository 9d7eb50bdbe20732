#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/results/WinLoseController.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

// One result panel of the end canvas: its standings rows and the player's
// prize, the payout with the coin fly and its count-up, the delayed
// no-thanks control and the choice of the next screen. A panel pays once
// per opening, whatever is pressed how often.
class EndingObjectHandler : public engine::Behaviour {
 public:
  struct Row {
    int place = 0;
    std::string nick;
    int cash = 0;
    bool isPlayer = false;
  };

  static constexpr float kNoThanksDelaySeconds = 2.f;
  static constexpr float kNextScreenDelaySeconds = 1.15f;
  static constexpr float kCloseAnimationSeconds = 0.5f;

  // Cash of places 1, 2 and 3.
  std::vector<int> rowCash{100, 60, 40};
  // Where the coins fly.
  engine::Ref<engine::Transform> coinTarget;
  // The balance shown on the panel; counts up as the coins arrive.
  engine::Ref<engine::Text> cashText;
  // The control that takes the plain prize.
  engine::Ref<engine::Button> noThanksButton;
  // Optional; plays "Close" before the next screen in new-UI group 2.
  engine::Ref<engine::Animator> winEndAnimator;
  // Filled by SetTexts, in ascending place order.
  std::vector<Row> rows;
  bool buttonsShown = false;
  // The level counts as won (a skipped loss too).
  bool succesfull = false;
  // What this opening paid; -1 until the payout.
  int paidCoins = -1;
  // The next screen the panel handed over to, once it has.
  bool handedOn = false;

  // Fills the panel when the end canvas opens: the rows, the player's prize
  // and the delayed no-thanks control. Starts a new opening.
  virtual void SetTexts(bool succesfull, const Kvh::Controllers::UI::Standings& standings, int playerIndex);
  // Names the podium rows, marks the player's and sets the level cash: the
  // player's row prize, 80 below the podium, nothing when unranked.
  virtual void FillStandings(const Kvh::Controllers::UI::Standings& standings, int place);
  // The prize of a place on this panel with the given saved level and cube
  // multiplier (0 for no place).
  int PrizeFor(int place, int level, int multiplier) const;

  // The shown panel of the end canvas that waits for the player's choice;
  // null when there is none.
  static EndingObjectHandler* Waiting();

  // The no-thanks control: takes the plain prize.
  virtual void NoThanks();
  bool paid() const { return paid_; }
  // Pays the level cash once per opening: stores the new balance at once,
  // reports the earning and starts the coin fly.
  void CallCoins(bool isRV);
  // The fly is done: the true balance is shown and the panel moves on.
  void UpdateCash();

 protected:
  // Runs once after the payout: the panel's controls go off and the next
  // screen follows.
  virtual void StartLevelCoroutine();
  engine::Routine OpenNoThanks(engine::Ref<engine::Button> button);
  engine::Routine LoadNewLevel();
  // The loss panel adds the player's own row below the podium.
  virtual bool AddsOwnRow() const { return false; }

 private:
  void SetClaimsInteractable(bool on);

  bool paid_ = false;
  bool cashUpdated_ = false;
  int shownCash_ = 0;
};
