#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Switches the runners' colour registry on once the castle map's player
// (a joystick mover) exists.
class CastleMapColorHolderActirvator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ColorHolder;

 protected:
  void Start() override;

 private:
  engine::Routine WaitForPlayer();
};
