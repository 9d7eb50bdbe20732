#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
}

namespace Kvh::Entity::Environment::LevelEnd {

// The podium. The first runner to reach it orders the race (itself first)
// for the standings; when an AI got there first, the first runners are
// seated on the steps. Its children are the steps; each step's first child
// is the seat.
class StandingHolder : public engine::Behaviour {
 public:
  // Raised last on every first arrival outside scene 10.
  static inline engine::Event<bool, engine::Transform*> OnStandigeActivated;
  // Raised first on every first arrival, with the arriving runner's object.
  static inline engine::Event<engine::GameObject*> OnLevelFinishWinner;
  // The player arrived, with the blocks it carries.
  static inline engine::Event<int> CastleStageStart;
  // A runner has reached the podium.
  static inline bool worked = false;
  // Nothing sets it; read by the block physics.
  static inline bool levelFinish = false;

  engine::Ref<engine::Transform> idlePortalTargetReferance;
  engine::Transform* IdlePortalTargetReferance() const { return idlePortalTargetReferance.get(); }

  // The seated runners' blocks are thrown off from below the podium.
  static constexpr float kExplosionForce = 800.f;
  static constexpr float kExplosionRadius = 50.f;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ExplodeLater(engine::Ref<Collectibles::Collectors::CharacterCollectibleHandler> handler);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.StandingHolder", [] {
    OnStandigeActivated.Clear();
    OnLevelFinishWinner.Clear();
    CastleStageStart.Clear();
    worked = false;
    levelFinish = false;
  }};
};

}  // namespace Kvh::Entity::Environment::LevelEnd
