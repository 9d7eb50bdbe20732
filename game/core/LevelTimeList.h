#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The time-cup table of the win screen: per row, four falling thresholds in
// seconds; a finishing time faster than more thresholds earns a better cup.
class LevelTimeList : public engine::Behaviour {
 public:
  static inline engine::Ref<LevelTimeList> instance;

  std::vector<std::vector<float>> levelTimes;

  // 0 (slower than the first threshold) to 4 (faster than all four), from
  // row levelIndex mod 29; a negative index wraps round to a valid row.
  int GetCupIndex(int seconds, int levelIndex) const;

 protected:
  // A second copy destroys itself (the component); the first fills the table.
  void Awake() override;
};
