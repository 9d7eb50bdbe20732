#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace Kvh::Entity::Environment::LevelEnd {

// An AI runner's level-end behaviour. So far only the fall events the block
// spawner listens to; the behaviour comes with the level-end work.
class AILevelEndBehaviour : public engine::Behaviour {
 public:
  // An AI fell after a hit: its own colour, then the hitter's.
  static inline engine::Event<engine::Color, engine::Color> OnDestroyFromFall;
  // An AI fell without a hit: its own colour.
  static inline engine::Event<engine::Color> FellItsef;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
