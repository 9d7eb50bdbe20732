#pragma once
#include "engine/core/Event.h"

namespace Kvh::Entity::Passables {

class IPassable;

// A runner's stage tracking as the other runner parts see it. Stage passing
// implements and extends this.
class ICharacterPassableHandler {
 public:
  virtual ~ICharacterPassableHandler() = default;
  // The stage the runner is on (0 at the start).
  virtual int StageIndex() const = 0;
  // The passable of the last stage change; null before the first.
  virtual IPassable* activatedLastPassable() const { return nullptr; }
  // Raised after every stage change of this runner; null for a tracker
  // without stage changes of its own.
  virtual engine::Event<>* OnStageChange() { return nullptr; }
};

}  // namespace Kvh::Entity::Passables
