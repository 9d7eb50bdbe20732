#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/ColorChanger.h"

namespace engine {
class Renderer;
}

namespace Kvh::Entity::Passables {

// A decoration of a passable (rope, gate, sides) that takes the passing
// runner's colour.
class PassableColorChanger : public Utility::ColorChanger {
 public:
  std::vector<engine::Ref<engine::Renderer>> renderers;
  // Ropes keep their look in the snow race.
  bool isRope = false;
  // The decoration's animation has played.
  bool played = false;

  void ChangeColor(engine::Color color) override;
};

}  // namespace Kvh::Entity::Passables
