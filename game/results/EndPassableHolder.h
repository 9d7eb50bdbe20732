#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Kvh::Entity::Environment::LevelEnd {

// Marks the end stairs' trigger for the runners' level-end behaviours.
class EndPassableHolder : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
  // Plays every particle system below it (scene data may call it).
  void Init();

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
