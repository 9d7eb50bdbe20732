#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/world/IPassableTrigger.h"

namespace Kvh::Entity::Passables {

class CharacterPassableHandler;

// A trigger volume of a passable; the runners' stage passing reacts to it.
class PassableTrigger : public engine::Behaviour, public IPassableTrigger {
 public:
  // The exit of a ladder or path: the stage advances here.
  bool isLadderExit = false;
  // Runners that already left through this exit.
  std::vector<engine::Ref<CharacterPassableHandler>> exitedCharacters;

  IPassable* Passable() const override { return passable_.get(); }

  bool HasExited(const CharacterPassableHandler* handler) const;

 protected:
  void Awake() override;

 private:
  engine::Ref<IPassable> passable_;
};

}  // namespace Kvh::Entity::Passables
