#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/results/LevelEndBehaviourBase.h"

namespace Kvh::Entity::Environment::LevelEnd {

// The player's level end in the bonus scene: the timer running out or a
// "LevelEnd" collider ends it, always as a win, with the bonus panel and its
// prize for the blocks carried.
class BonusLevelEndBehaviour : public LevelEndBehaviourBase {
 public:
  static constexpr float kExplosionForce = 450.f;
  static constexpr float kExplosionRadius = 100.f;

  // Raised with true when the bonus level ends.
  static inline engine::Event<bool> OnBonusEnd;

  // The prize for `blocks` carried at the zero-based saved `level`.
  static int Prize(int blocks, int level);

  engine::Routine TriggerEnd(float waitTime) override;
  void End() override;
  bool Ending() const { return ending_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnTimerFinished();
  void BeginEnd();

  bool ending_ = false;
  static inline const engine::RunReset reset_{"game.BonusLevelEndBehaviour", [] { OnBonusEnd.Clear(); }};
};

}  // namespace Kvh::Entity::Environment::LevelEnd
