#pragma once
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/world/PassableBase.h"

namespace engine {
class Animation;
class ParticleSystem;
class SplineComputer;
}  // namespace engine

// A passable that carries the runner along a spline path: a slide,
// trampoline or zip line (and, as its subclass, a ladder).
class PassablePath : public Kvh::Entity::Passables::PassableBase {
 public:
  using PathMovementType = Kvh::Actions::Movement::PathMovementBase::PathMovementType;

  int stagePassAmount = 1;
  engine::Ref<engine::SplineComputer> pathCreator;
  PathMovementType pathType = PathMovementType::Slider;
  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::ParticleSystem> particle;
  // Carried by the runner during the ride (a copy of it); hidden here.
  engine::Ref<engine::Transform> toFollow;

  bool CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour, bool hasInteractedAlready,
                    int stageIndex) override;
  void SetOthers(engine::Color colour) override { SetPassableColorChangers(colour); }
  void PlayAnimation() override;

  // A visible copy of toFollow, placed where it is.
  engine::Transform* GetToFollow() const;
  // Colours the decorations.
  void Animate(engine::Color colour) { SetOthers(colour); }

 protected:
  void Awake() override;
  void FirstRun() override;
};
