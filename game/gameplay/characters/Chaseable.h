#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IAITarget.h"

namespace engine {
class Collider;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}

namespace Kvh::Interactions {

// On an AI runner's chase trigger: notices the player and, every 3 s, reports
// the player as worth chasing when the player carries fewer blocks.
class Chaseable : public engine::Behaviour {
 public:
  static constexpr float TimeForCheck = 3.f;

  // The player's target and the player's block count.
  engine::Event<Entity::AITargets::IAITarget*, int> OnChaseableFound;

  // The AI's own stack, found in the parents when created.
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _myCollectibleHandler;
  // The player's stack and target; empty until stored, 3 s after first contact.
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _playerCollectibleHandler;
  engine::Ref<Entity::AITargets::IAITarget> player;
  // The player has been met and is being fetched (or is known).
  bool playerFounded = false;
  // Seconds since the last comparison; starts due.
  float deltaTime = TimeForCheck;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine FetchPlayer(engine::Ref<engine::Collider> other);
};

}  // namespace Kvh::Interactions
