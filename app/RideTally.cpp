/*
 * Turns scene events into ride counts. Watch first drops the old subscriptions through Stop, then
 * clears the counts and subscribes to the movers, runners and lifts it finds. A finished mover
 * path goes straight into the counts. A ride on a PassableLift needs two events: a stage change
 * enters the runner in riders_, and the lift's arrival counts and removes it.
 */
#include "app/RideTally.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/PassableLift.h"

namespace app {

using Kvh::Actions::Movement::PathMovementBase;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kind = PathMovementBase::PathMovementType;

void RideTally::Watch() {
  Stop();
  counts_ = {};
  riders_.clear();
  for (PathMovementBase* mover : engine::FindObjectsOfType<PathMovementBase>(true)) {
    engine::Ref<PathMovementBase> ref = mover;
    const auto token = mover->OnPathFinished.Add(
        [this, ref](bool isAbort, bool isLadderFinish) { OnPathFinished(ref.get(), isAbort, isLadderFinish); });
    unsubscribe_.push_back([ref, token] {
      if (auto* m = ref.get()) m->OnPathFinished.Remove(token);
    });
  }
  for (CharacterPassableHandler* runner : engine::FindObjectsOfType<CharacterPassableHandler>(true)) {
    engine::Event<>* changed = runner->OnStageChange();
    if (!changed) continue;
    engine::Ref<CharacterPassableHandler> ref = runner;
    const auto token = changed->Add([this, ref] { OnStageChange(ref.get()); });
    unsubscribe_.push_back([ref, token] {
      if (auto* r = ref.get()) r->OnStageChange()->Remove(token);
    });
  }
  for (PassableLift* lift : engine::FindObjectsOfType<PassableLift>(true)) {
    engine::Ref<PassableLift> ref = lift;
    const auto token = lift->OnPathFinished.Add([this, ref] { OnLiftArrived(ref.get()); });
    unsubscribe_.push_back([ref, token] {
      if (auto* l = ref.get()) l->OnPathFinished.Remove(token);
    });
  }
}

void RideTally::Stop() {
  // The event handlers capture this, so they have to be removed before the tally goes; the
  // destructor relies on that. Emptying the list makes a second call do nothing.
  for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

void RideTally::OnPathFinished(PathMovementBase* mover, bool isAbort, bool isLadderFinish) {
  if (!mover || isAbort) return;
  switch (mover->pathType) {
    case Kind::Ladder:
      if (isLadderFinish) ++counts_.ladder;
      break;
    case Kind::Slider: ++counts_.slide; break;
    case Kind::Tramboline: ++counts_.trampoline; break;
    case Kind::Lift: ++counts_.lift; break;
    default: break;
  }
}

void RideTally::OnStageChange(CharacterPassableHandler* runner) {
  if (!runner) return;
  auto* lift = dynamic_cast<PassableLift*>(runner->activatedLastPassable());
  if (!lift) return;
  // A runner may change stage again while this lift is still its last passable. Without this check
  // one passage would be entered, and later counted, twice.
  const bool aboard = std::any_of(riders_.begin(), riders_.end(),
                                  [&](const Rider& r) { return r.lift.get() == lift && r.runner.get() == runner; });
  if (!aboard) riders_.push_back({lift, runner});
}

void RideTally::OnLiftArrived(PassableLift* lift) {
  // Two runners waiting on this lift add 2 and both leave the list; riders of other lifts stay. A
  // runner that no longer exists is removed without being counted.
  std::erase_if(riders_, [&](const Rider& r) {
    if (r.lift.get() != lift) return false;
    if (r.runner) ++counts_.lift;
    return true;
  });
}

}  // namespace app
