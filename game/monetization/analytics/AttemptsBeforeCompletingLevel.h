#pragma once
#include "engine/core/Behaviour.h"

// Counts the losses of the saved level and, on its win, reports how many
// attempts it took (the winning one included), counted from 1. Sits in the
// level scene.
class AttemptsBeforeCompletingLevel : public engine::Behaviour {
 public:
  int lastComplatedLvl = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelFinish(bool won);
};
