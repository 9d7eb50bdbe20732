#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/world/IColorReceiver.h"

namespace engine {
class Collider;
class Component;
class Material;
}  // namespace engine
namespace Kvh::Controllers::Playables {
class AnimationController;
}
namespace Kvh::Entity::Passables {
class ICharacterPassableHandler;
}
namespace Kvh::Actions::Movement {
class IAStarPathRequester;
}
namespace Kvh::Entity::Collectibles {
class ICollectible;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Interactions {
class IInteractable;
}
namespace Kvh::DataHolders {
class IColorSelector;
}

namespace Kvh::Utility {

class IBridgeChecker;

// The brain of an AI runner in the race. Idle, it decides every 0.2-0.65 s
// whether to collect blocks of its colour or to release its stack on a
// passable, finds a target in boxes of growing size around the runner, and
// walks the target's waypoints through the path requester.
class TargetFinder : public engine::Behaviour, public DataHolders::IColorReceiver {
 public:
  enum class Status { Collecting = 0, Releasing = 1 };
  using IAITarget = Entity::AITargets::IAITarget;

  // A decision releases when its ratio is above this.
  float ReleaseTreshold = 0.8f;
  // True while idle (a decision is due); false while walking a target.
  bool _active = true;
  Status _status = Status::Collecting;
  engine::Ref<IAITarget> _target;
  // The waypoint of _target now being walked to.
  int currentTargetIndex = 0;
  float timeBetweenSearch = 0.2f;
  // Time since the last decision; grows idle or walking.
  float deltaTime = 0.f;
  std::string collectibleLayer = "Collectible";
  std::string groundLayer = "Ground";
  // Base half size of the search box, scaled by 3, 6, 12, 24 and 48.
  static inline glm::vec3 _halfExtends{1.f, 3.f, 1.f};
  static constexpr int kSearchTries = 5;
  bool collectGray = false;
  // The runner's index among its siblings.
  int aiIndex = 0;
  engine::Color color;
  std::shared_ptr<engine::Material> mat;

  engine::Ref<Controllers::Playables::AnimationController> _animationController;
  engine::Ref<Entity::Passables::ICharacterPassableHandler> _passableHandler;
  engine::Ref<Actions::Movement::IAStarPathRequester> _pathRequester;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _collectibleHandler;
  engine::Ref<Interactions::IInteractable> _interactable;
  engine::Ref<IBridgeChecker> _bridgeChecker;
  engine::Ref<DataHolders::IColorSelector> _colorSelector;

  // The release ratio of one decision for n carried blocks out of a level's
  // B: 0 below 3 blocks or without a block count, else a draw from n to B
  // (B excluded) over B.
  static float ReleaseRatio(int n, int B);

  // Imposes a target and starts walking it (the catch-up does).
  void SetTarget(IAITarget* target, Status status);
  // Makes the next decision due.
  void ResetProps();
  // Walks to a position.
  void UpdateTarget(glm::vec3 position);
  void ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) override;

  // One search on a layer and the choice in it; null when nothing is found.
  IAITarget* Search(const std::string& layerName);
  // Up to five boxes of growing size, until one holds something worth
  // taking; the colliders of that box (or of the last), shuffled.
  std::vector<engine::Collider*> GetTargetTransform(const std::string& layerName);
  // The first own-colour block on the runner's stage, or the best passable
  // of the first target holder met.
  // Grey blocks are walked to only when they lie within the runner's reach.
  bool GreyWithinReach(const Entity::Collectibles::ICollectible& block) const;
  IAITarget* GetInteractable(const std::vector<engine::Collider*>& colliders);
  // Searches a layer and starts walking what it found.
  void FindTarget(const std::string& layerName);

  Status status() const { return _status; }
  bool active() const { return _active; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int CarriedCount() const;
  int StageIndex() const;
  bool Qualifies(engine::Collider& collider, const std::string& layerName) const;
  // Holds `target` (null clears) and the block behind it.
  void HoldTarget(IAITarget* target);
  // Sends the waypoint at currentTargetIndex; false when there is none.
  bool SendCurrentWaypoint();
  void Decide();
  void CheckGiveUp();
  void GiveUp();
  void BecomeIdle();

  void OnPlayable();
  void OnBridgeStatusChange(bool onBridge, engine::Component* cause);
  void OnPathDone();
  void OnStageChange(Entity::Passables::ICharacterPassableHandler* handler);
  void InteractableOnOnFall(Interactions::IInteractable* interactable, bool fell);

  // The block behind a block target, to notice it being taken mid-walk.
  engine::Ref<Entity::Collectibles::ICollectible> targetBlock_;
  // A non-null target was stored: reading it empty means it was destroyed.
  bool holdsTarget_ = false;
};

}  // namespace Kvh::Utility
