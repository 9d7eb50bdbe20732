#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kvh::Entity::Environment::LevelEnds {

// Marks a podium step; its seat is the child "RefPoint".
class StandingStage : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> refTransform;

 protected:
  void Start() override { refTransform = transform()->Find("RefPoint"); }
};

}  // namespace Kvh::Entity::Environment::LevelEnds
