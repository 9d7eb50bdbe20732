#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/characters/IInteractable.h"

namespace engine {
class Collider;
class Component;
}  // namespace engine
namespace Kvh::Actions::Movement {
class IForcable;
}
namespace Kvh::Controllers::Playables {
class AnimationController;
}
namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
class ICharacterCollectibleHandler;
}  // namespace Kvh::Entity::Collectibles::Collectors
namespace Kvh::Utility {
class IBridgeChecker;
}

namespace Kvh::Interactions {

// A runner's hit trigger. When another runner's trigger meets it, the runner
// carrying at least as many blocks knocks the other over: the victim plays
// its hit animation, is pushed away and loses its stack (grey and scattered,
// or home one block per frame in the snow race). A fallen or bridged runner
// neither knocks nor is knocked.
class Interactable : public engine::Behaviour, public IInteractable {
 public:
  using InteractionStatus = Kvh::Interactions::InteractionStatus;

  // The scatter of a victim's stack.
  static constexpr float ExplosionStrength = 300.25f;
  static constexpr float ExplosionRadius = 35.f;
  // The push a victim takes.
  static constexpr float kImpactScale = 0.45f;
  static constexpr float kImpactForce = 16.5f;
  // Upward part of the push direction, before normalising.
  static constexpr float kImpactRise = 1.75f;
  // Strength passed to the haptic holders (1: heavy).
  static constexpr int kHapticStrength = 1;

  // A runner was knocked over (true) or is up again (false). Emptied each
  // time an Interactable is created.
  static inline engine::Event<IInteractable*, bool> OnFall;

  InteractionStatus interactionStatus = InteractionStatus::Normal;

  // ---- the runner's parts, found in the parents when created ----
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> CollectibleHandler;
  engine::Ref<Actions::Movement::IForcable> IForcable;
  engine::Ref<Controllers::Playables::AnimationController> AnimationController;
  engine::Ref<Utility::IBridgeChecker> _bridgeChecker;

  // ---- IInteractable ----
  InteractionStatus _interactionStatus() const override { return interactionStatus; }
  DataHolders::IColorSelector* Hitter() const override { return hitter_.get(); }
  glm::vec3 bridgeOutPosition() const override { return bridgeOutPosition_; }
  const std::vector<engine::Ref<Entity::Collectibles::ICollectible>>& CollectiblesOnHit() const override {
    return collectiblesOnHit_;
  }

  // Up again after a knock (the runner's stand-up animation); a runner on a
  // bridge keeps its status.
  void FixInteraction();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // This runner knocks `victim` over.
  void Knock(Interactable& victim);
  int CarriedCount() const;
  void OnBridgeStatusChange(bool inBridge, engine::Component* cause);
  // Snow race: the victim's top blocks go home, one per frame, the first at once.
  engine::Routine ReturnCollectibles(engine::Ref<Entity::Collectibles::Collectors::CharacterCollectibleHandler> stack,
                                     int count);

  engine::Ref<DataHolders::IColorSelector> hitter_;
  glm::vec3 bridgeOutPosition_{0.f};
  std::vector<engine::Ref<Entity::Collectibles::ICollectible>> collectiblesOnHit_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.Interactable", [] { OnFall.Clear(); }};
};

}  // namespace Kvh::Interactions
