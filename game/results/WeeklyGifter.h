#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

// Once a run, on the start screen: the first start ever stores the next
// gift date ("NextGiftDate1", a week on); a date at least a day past opens
// the weekly gift panel and moves the date a week on. A date that does not
// read starts the week over.
class WeeklyGifter : public engine::Behaviour {
 public:
  static constexpr const char* kNextGiftDateKey = "NextGiftDate1";
  // The check ran in this run.
  static inline bool didCheckForGift = false;

 protected:
  void Start() override;

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.WeeklyGifter", [] { didCheckForGift = false; }};
};
