#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Kvh::Entity::Ads {

// The key floating over the track: the player's runner takes it once, and
// it flies to the in-race key counter.
class ChestUnlocker : public engine::Behaviour {
 public:
  static constexpr float kFlySeconds = 1.f;
  static constexpr float kFlyDepth = 7.f;

  bool activated = false;
  engine::Ref<engine::ParticleSystem> stars;
  // The key was taken (the handler counts it).
  engine::Event<> OnKeyTook;

  void Init();

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Fly();
};

}  // namespace Kvh::Entity::Ads
