#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Entity::Passables {
class ICharacterPassableHandler;
}

namespace Kvh::Entity::Destroyers {

// Removes a runner that is still below a stage when that stage closes, and
// plays the podium dance. A runner is eliminated at most once, and a notice
// that comes after the level has stopped (an elimination or a finish shut
// the action gate) changes nothing.
class CharacterDestroyerBase : public engine::Behaviour {
 public:
  engine::Ref<Passables::ICharacterPassableHandler> _handler;

  // A stage has closed.
  void PassableCheckerOnOnStageDone(int stage);
  // The podium dance, with a dance index 0-4.
  void Animate(int index);
  // The elimination proper.
  virtual void Act() = 0;

  bool eliminated() const { return eliminated_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool eliminated_ = false;
};

}  // namespace Kvh::Entity::Destroyers
