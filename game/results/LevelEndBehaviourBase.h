#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}

namespace Kvh::Entity::Environment::LevelEnd {

// What every runner's level-end behaviour shares: the class-wide flag that
// lets a level end only once, and the multiplier cube the player touched.
class LevelEndBehaviourBase : public engine::Behaviour {
 public:
  engine::Ref<Collectibles::Collectors::ICharacterCollectibleHandler> CharacterCollectibleHandler;

  // Set once the level is ending; cleared whenever a level-end behaviour is
  // created (every level start).
  static inline bool _levelEnded = false;
  // Multiplier of the cube the player touched; not reset by a level start,
  // so it carries over to later levels of the run.
  static inline int lastIndex = 0;

  // Waits `waitTime` seconds (none when 0), then stops every runner.
  virtual engine::Routine TriggerEnd(float waitTime);
  // Plays the camera's end animation and sets the level-ended flag.
  virtual void End();

 protected:
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.LevelEndBehaviourBase", [] {
    _levelEnded = false;
    lastIndex = 0;
  }};
};

}  // namespace Kvh::Entity::Environment::LevelEnd
