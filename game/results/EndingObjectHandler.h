#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/results/WinLoseController.h"

// One result panel of the end canvas: its rows, the player's prize and its
// buttons. The looks come with the result panels; these are the states the
// level end relies on.
class EndingObjectHandler : public engine::Behaviour {
 public:
  struct Row {
    int place = 0;
    std::string nick;
    int cash = 0;
    bool isPlayer = false;
  };

  // Cash of places 1, 2 and 3.
  std::vector<int> rowCash{100, 60, 40};
  // Where the timed chest's coins fly.
  engine::Ref<engine::Transform> coinTarget;
  // Filled by SetTexts, in ascending place order.
  std::vector<Row> rows;
  bool buttonsShown = false;

  // Fills the rows from the standings (keys are places), marks the player's
  // row, sets CoinAnimation::LevelCash and shows the buttons.
  virtual void SetTexts(bool succesfull, const Kvh::Controllers::UI::Standings& standings, int playerIndex);

  // The prize of a place on this panel with the given saved level and cube
  // multiplier.
  int PrizeFor(int place, int level, int multiplier) const;

 protected:
  // The loss panel adds the player's own row below the podium.
  virtual bool AddsOwnRow() const { return false; }
};
