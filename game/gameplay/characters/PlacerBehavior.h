#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/StateBase.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::Actions::Movement {
class IAStarPathRequester;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Entity::Passables {
class IPassableInfoHolder;
}

namespace Kvh::States::AIBehaviourStates {

// Carries the stack to the passable best for the runner's colour. Built with
// the brain's machine but no transition leads to it yet.
class PlacerBehavior : public StateBase, public std::enable_shared_from_this<PlacerBehavior> {
 public:
  using IAITarget = Entity::AITargets::IAITarget;
  enum class LastPlayerInteraction { None = 0, Enter = 1, Exit = 2 };
  static constexpr const char* kLayer = "Ground";
  // The layer of the passable target holders, looked up by number.
  static constexpr int kHolderLayer = 9;

  PlacerBehavior(engine::Transform* transform, Utility::ITargetHolder* targetHolder, engine::Color color,
                 Actions::Movement::IAStarPathRequester* pathRequester,
                 Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler,
                 float sabotageRatio);
  ~PlacerBehavior() override;

  // Listens for the path's end and the runner's last interaction; call once
  // the state is owned by a shared_ptr.
  void Subscribe();
  void Unsubscribe();

  bool canTransitionItSelf() const override { return canTransitionItSelf_; }
  void SetCanTransitionItSelf(bool v) override { canTransitionItSelf_ = v; }
  void Tick() override;
  void OnEnter() override;

  // Picks the passable to carry the blocks to among those found on entering.
  void Decide();
  void OnPathDone();
  void OnLastInteraction(bool enter);

  float sabotageRatio = 0.f;
  engine::Color color;
  engine::Ref<Actions::Movement::IAStarPathRequester> pathRequester;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> collectibleHandler;
  LastPlayerInteraction lastPlayerInteraction = LastPlayerInteraction::None;
  std::vector<engine::Ref<Entity::Passables::IPassableInfoHolder>> passables;
  engine::Ref<IAITarget> activeTarget;
  int currentTargetIndex = 0;
  bool pathRequested = false;
  bool goingBack = false;

 private:
  void Request(int waypoint);

  bool canTransitionItSelf_ = false;
  engine::EventToken pathDoneToken_;
  engine::EventToken interactionToken_;
};

}  // namespace Kvh::States::AIBehaviourStates
