#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/StateBase.h"
#include "game/gameplay/characters/IAITarget.h"

namespace engine {
class Collider;
}
namespace Kvh::Actions::Movement {
class IAStarPathRequester;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}

namespace Kvh::States::AIBehaviourStates {

// Collects the blocks around the runner (the chase's loose blocks first), or
// walks to a far random spot when none is there for it.
class CollectBehavior : public StateBase, public std::enable_shared_from_this<CollectBehavior> {
 public:
  using IAITarget = Entity::AITargets::IAITarget;
  static constexpr const char* kLayer = "Collectible";

  CollectBehavior(engine::Transform* transform, Utility::ITargetHolder* targetHolder, engine::Color color,
                  Actions::Movement::IAStarPathRequester* pathRequester,
                  Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler);
  ~CollectBehavior() override;

  // Listens for the path's end; call once the state is owned by a shared_ptr.
  void Subscribe();
  void Unsubscribe();

  bool canTransitionItSelf() const override { return canTransitionItSelf_; }
  void SetCanTransitionItSelf(bool v) override { canTransitionItSelf_ = v; }
  void Tick() override;
  void OnEnter() override;

  // A new list of the blocks around that this runner may take; when there
  // are none, a far random spot instead.
  void GetTargetAround();
  void OnPathDone();

  engine::Color color;
  engine::Ref<Actions::Movement::IAStarPathRequester> pathRequester;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> collectibleHandler;
  int currentTargetIndex = 0;
  std::optional<glm::vec3> randomTarget;
  std::vector<engine::Ref<IAITarget>> aiTargetList;
  bool pathRequested = false;

 private:
  // The position of the first of the shuffled colliders farther than
  // sqrt(limit) that is not a block in a runner's stack.
  std::optional<glm::vec3> FarRandomSpot(std::vector<engine::Collider*> colliders, float sqrLimit) const;
  void SetTarget(glm::vec3 position);
  // The entry at currentTargetIndex; null when the index is past the list.
  IAITarget* Current() const;
  bool HasCurrent() const;
  bool ResetTest();
  bool DestroyedTest();
  bool TakenTest();
  bool StackHolds(const IAITarget* target) const;

  bool canTransitionItSelf_ = false;
  engine::EventToken pathDoneToken_;
};

}  // namespace Kvh::States::AIBehaviourStates
