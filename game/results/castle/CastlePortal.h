#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CastlePortalPathSlerp;

// The portal at the castle end stage: a runner with a flyer entering its
// trigger flies to the selected block skin's castle.
class CastlePortal : public engine::Behaviour {
 public:
  // The raiser hands a callback that takes the landing transform; the
  // castle spawner answers.
  static inline engine::Event<std::function<void(engine::Transform*)>> OnEndStageStarted;

  // Marker of where the carousel flight started.
  engine::Ref<engine::GameObject> oldPosition;

  // The carousel flight out.
  void FlyToCastle();
  // The carousel flight back, after its fill.
  void FlyToStart();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  static CastlePortalPathSlerp* PlayerFlyer();
  bool subscribed_ = false;
  static inline const engine::RunReset reset_{"game.CastlePortal", [] { OnEndStageStarted.Clear(); }};
};
