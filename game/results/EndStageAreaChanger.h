#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace Kvh::Entity::Environment::LevelEnds {

// One recolourable part of an end-stage area; the first colour it gets
// stays.
class EndStageAreaChanger : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> _renderer;
  engine::Ref<engine::ParticleSystem> edgeGlow;
  int materialIndex = 0;
  std::vector<engine::Ref<engine::Animation>> anims;
  bool changed = false;

  // The colour's hue at saturation 0.75 and full value on the material; the
  // edge glow takes the colour itself.
  void ChangeColor(engine::Color c);

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Environment::LevelEnds
