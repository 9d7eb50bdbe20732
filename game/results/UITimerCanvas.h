#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIBonusTimer;

// The in-race canvas of the bonus level: its timer shows (and so starts)
// when the race starts.
class UITimerCanvas : public engine::Behaviour {
 public:
  engine::Ref<UIBonusTimer> timer;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowTimer();
};
