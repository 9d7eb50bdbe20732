#pragma once

namespace Kvh::Entity::Passables {

// A runner's stage tracking as the other runner parts see it. Stage passing
// implements and extends this.
class ICharacterPassableHandler {
 public:
  virtual ~ICharacterPassableHandler() = default;
  // The stage the runner is on (0 at the start).
  virtual int StageIndex() const = 0;
};

}  // namespace Kvh::Entity::Passables
