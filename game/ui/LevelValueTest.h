#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A level-number label. So far it keeps the number it would show; writing it
// into the localized text comes with the level-texts work.
class LevelValueTest : public engine::Behaviour {
 public:
  bool isEnd = false;         // the label sits on the end screen
  bool bonusWorked = false;   // never write the number
  bool worked = false;        // written once
  std::string LevelNumber;    // the last number written

  // Unless bonusWorked, or already written outside a snow race: the shown
  // level number is saved level + "NextStageLVL" + 1.
  void UpdateEndLvlText();
};
