#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows the object of the cannon variant (SaveSystem::CollectiblePatern 1 to
// 3) on the levels that have it: below 10, or in the snow race.
class ABActivator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ab1;
  engine::Ref<engine::GameObject> ab2;
  engine::Ref<engine::GameObject> ab3;

 protected:
  void Awake() override;
};
