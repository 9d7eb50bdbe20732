#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class PassableLift;
namespace Kvh::Actions::Movement {
class PathMovementBase;
}
namespace Kvh::Entity::Passables {
class CharacterPassableHandler;
}

namespace app {

// Rides that came to their end in one level, of all runners together.
struct RideCounts {
  int ladder = 0;
  int slide = 0;
  int lift = 0;
  int trampoline = 0;

  bool operator==(const RideCounts&) const = default;
};

// Counts the ladder, slide, trampoline and lift rides of every runner of the
// active scene as they end. A ride counts once per passage: a ladder at its
// top (its edge climb, which ends it a second time, does not count again), a
// slide or trampoline at its path's end, a lift when its car reaches the far
// end with the runner that stepped in. A given-up climb is no ride.
class RideTally {
 public:
  RideTally() = default;
  ~RideTally() { Stop(); }
  RideTally(const RideTally&) = delete;
  RideTally& operator=(const RideTally&) = delete;

  // Starts counting afresh on the runners and lifts now in the scene.
  void Watch();
  // Stops counting; the counts stay.
  void Stop();
  const RideCounts& counts() const { return counts_; }

 private:
  void OnPathFinished(Kvh::Actions::Movement::PathMovementBase* mover, bool isAbort, bool isLadderFinish);
  void OnStageChange(Kvh::Entity::Passables::CharacterPassableHandler* runner);
  void OnLiftArrived(PassableLift* lift);

  struct Rider {
    engine::Ref<PassableLift> lift;
    engine::Ref<Kvh::Entity::Passables::CharacterPassableHandler> runner;
  };
  RideCounts counts_;
  // Runners in a lift whose car has not arrived yet.
  std::vector<Rider> riders_;
  // Undoes one subscription while its owner still exists.
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace app
