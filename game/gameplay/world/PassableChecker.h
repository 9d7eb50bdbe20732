#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace Kvh::Entity::Passables {

// On each stage area: counts the runners that arrived and, once enough have,
// announces the area's stage as done (again at every further arrival).
class PassableChecker : public engine::Behaviour {
 public:
  // The stage that is done; runners still below it are eliminated.
  static inline engine::Event<int> OnStageDone;

  int _passedCount = 0;
  // The area's sibling index, read when created.
  int siblingIndex = 0;

  // One more runner arrived.
  void CountArrival();

  // The player passed the last stage: stage 3 is done.
  static void OnPlayerPassLastStage() { OnStageDone(3); }
  // Arrivals that close an area: 6 for sibling 0, 4 for sibling 1, 2 after.
  static int GetMaxPlayerCountUpToSiblingIndex(int i) { return i == 0 ? 6 : (i == 1 ? 4 : 2); }

 protected:
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PassableChecker", [] { OnStageDone.Clear(); }};
};

}  // namespace Kvh::Entity::Passables
