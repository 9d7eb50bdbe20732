#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/gameplay/characters/IInteractable.h"

namespace Kvh::Interactions {

// A runner's hit trigger. So far only its status and the class-wide fall
// event the AI brains listen to; the knocks come with the knocks work.
class Interactable : public engine::Behaviour, public IInteractable {
 public:
  using InteractionStatus = Kvh::Interactions::InteractionStatus;

  // A runner was knocked over (true) or is up again (false).
  static inline engine::Event<IInteractable*, bool> OnFall;

  InteractionStatus interactionStatus = InteractionStatus::Normal;
  InteractionStatus _interactionStatus() const override { return interactionStatus; }
  DataHolders::IColorSelector* Hitter() const override { return nullptr; }
  glm::vec3 bridgeOutPosition() const override { return glm::vec3(0.f); }
  const std::vector<engine::Ref<Entity::Collectibles::ICollectible>>& CollectiblesOnHit() const override {
    return collectiblesOnHit_;
  }

  // Up again after a knock (the runner's stand-up animation); a runner on a
  // bridge keeps its status.
  void FixInteraction() {
    if (interactionStatus == InteractionStatus::InBridge) return;
    interactionStatus = InteractionStatus::Normal;
    OnFall(this, false);
  }

 private:
  std::vector<engine::Ref<Entity::Collectibles::ICollectible>> collectiblesOnHit_;
};

}  // namespace Kvh::Interactions
