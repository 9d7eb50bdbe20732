#pragma once
#include "engine/core/Behaviour.h"

// Decoration that turns its meshes into invisible solid copies, stretched
// 2.7 times along each child's z; children that already collide are left as
// they are. It exists only in the bonus scene: the arena removes it elsewhere.
class GenericObstacle : public engine::Behaviour {
 protected:
  void Awake() override;
};
