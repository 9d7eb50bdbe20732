#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IEffect.h"

namespace engine {
class TrailRenderer;
}

namespace Kvh::Entity::Effects {

// A streak from one of the player's hands, shown while a speed boost lasts.
class PlayerHandTrail : public engine::Behaviour, public IEffect {
 public:
  engine::Ref<engine::TrailRenderer> trail;

  void Play() override;
  void Stop() override;

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Effects
