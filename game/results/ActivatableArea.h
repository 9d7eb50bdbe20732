#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Kvh::Entity::Environment::LevelEnds {

// A coloured floor area of the end stage: the first runner to enter decides
// its colour. Some of its decorations are removed at random when created.
class ActivatableArea : public engine::Behaviour {
 public:
  // (0, 0, 0, 1): take the colour of the runner that enters.
  engine::Color _color{0, 0, 0, 1};
  std::vector<engine::Ref<engine::GameObject>> golds;

  // Recolours every area changer below it; `pos` is not used.
  virtual void Activate(engine::Color c, glm::vec3 pos);

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kvh::Entity::Environment::LevelEnds
