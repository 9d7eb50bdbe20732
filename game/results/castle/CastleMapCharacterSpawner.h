#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Creates the castle map's runner and starts the walk at once.
class CastleMapCharacterSpawner : public engine::Behaviour {
 public:
  engine::Template runnerTemplate;
  engine::Ref<engine::GameObject> ColorHolder;
  engine::Ref<engine::Transform> CharacterThemeRef;

 protected:
  void Start() override;
};
