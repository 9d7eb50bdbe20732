#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/localization/LocalizedString.h"

namespace engine {
class LocalizeStringEvent;
}

// A level-number label: writes the shown level number into the "LevelNumber"
// variable of its localized text.
class LevelValueTest : public engine::Behaviour {
 public:
  static constexpr const char* kEventTitle = "CHAMPIONS LEAGUE";

  bool isEnd = false;         // the label sits on the end screen
  bool bonusWorked = false;   // never write the number
  bool worked = false;        // written once
  std::string LevelNumber;    // the last number written
  // The text switched to the snow-race string (entry 0 of stringReference).
  engine::Ref<engine::LocalizeStringEvent> _localizeStringEvent;
  engine::Ref<engine::LocalizeStringEvent> ls;
  std::vector<engine::LocalizedString> stringReference;

  // Unless bonusWorked, or already written outside a snow race: the shown
  // level number is saved level + "NextStageLVL" + 1.
  void UpdateEndLvlText();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitForSdk();
};
