#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace Kvh::Entity::Environment::LevelEnd {

// Colours the cube row from red to green, two cubes per colour.
class EndStageHolder : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Renderer>> renderers;
  // Colour of renderer i.
  static engine::Color ColorFor(int i);

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
