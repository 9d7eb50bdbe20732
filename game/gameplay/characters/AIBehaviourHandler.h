#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/StateMachine.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/characters/ITargetHolder.h"
#include "game/gameplay/world/IColorReceiver.h"

namespace engine {
class Material;
}
namespace Kvh::Actions::Movement {
class IAStarPathRequester;
}
namespace Kvh::Entity::Collectibles::Collectors {
class AICharacterCollectibleHandler;
class ICharacterCollectibleHandler;
}  // namespace Kvh::Entity::Collectibles::Collectors
namespace Kvh::Entity::Passables {
class CharacterPassableHandler;
class ICharacterPassableHandler;
}  // namespace Kvh::Entity::Passables
namespace Kvh::Interactions {
class Chaseable;
class IInteractable;
}  // namespace Kvh::Interactions
namespace Kvh::DataHolders {
class IColorSelector;
}
namespace Kvh::States::AIBehaviourStates {
class CollectBehavior;
class ChaseBehavior;
class PlacerBehavior;
}  // namespace Kvh::States::AIBehaviourStates

namespace Kvh::Utility {

// The state-machine AI brain: collects blocks around the runner and chases
// the player when the player carries fewer blocks. Each colour set rebuilds
// the machine from collecting. With stageBoss it waits for the player to
// reach stageIndex.
class AIBehaviourHandler : public engine::Behaviour, public ITargetHolder, public DataHolders::IColorReceiver {
 public:
  using IAITarget = Entity::AITargets::IAITarget;

  engine::Ref<Interactions::IInteractable> _interactable;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> collectibleHandler;
  engine::Ref<Entity::Passables::ICharacterPassableHandler> passableHandler;
  engine::Ref<Interactions::Chaseable> _chaseable;
  engine::Ref<Actions::Movement::IAStarPathRequester> _pathRequester;
  engine::Ref<DataHolders::IColorSelector> _colorSelector;
  std::shared_ptr<engine::Material> mat;
  engine::Color color;
  std::unique_ptr<States::StateMachine> _stateMachine;
  // Drawn at every Init, 0 to 12.
  int releaseTreshold = 0;
  // Frozen until the player reaches stageIndex.
  bool stageBoss = true;
  int stageIndex = 0;
  // The player's stage tracking, found when first run.
  engine::Ref<Entity::Passables::CharacterPassableHandler> player;

  ~AIBehaviourHandler() override;

  // The catch-up's imposed target, taken one frame later.
  void Hack(IAITarget* target);

  // Rebuilds the machine from collecting on every colour set.
  void ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) override;
  void Init();

  // A chase report: the player's target and the player's block count.
  void ChaseableOnOnChaseableFound(IAITarget* target, int playerCount);

  // Conditions for a placing state; no transition uses them yet.
  bool ReachedThreshold() const;
  bool Hacked() const { return hacked_; }

  // ---- ITargetHolder ----
  const std::optional<TargetList>& _targets() const override { return targets_; }
  void Set_targets(std::optional<TargetList> targets) override { targets_ = std::move(targets); }
  bool hacked() const override { return hacked_; }
  void SetHacked(bool v) override { hacked_ = v; }
  bool hasFall() const override { return hasFall_; }
  void SetHasFall(bool v) override { hasFall_ = v; }
  bool CanChase() const override { return canChase_; }
  void SetCanChase(bool v) override { canChase_ = v; }
  engine::Event<bool>& OnLastPlayerInteraction() override { return onLastPlayerInteraction_; }
  engine::Event<bool>& OnFall() override { return onFall_; }
  const std::optional<TargetList>& grays() const override { return grays_; }
  void SetGrays(std::optional<TargetList> v) override { grays_ = std::move(v); }

  const std::shared_ptr<States::AIBehaviourStates::CollectBehavior>& collectBehavior() const { return collect_; }
  const std::shared_ptr<States::AIBehaviourStates::ChaseBehavior>& chaseBehavior() const { return chase_; }
  const std::shared_ptr<States::AIBehaviourStates::PlacerBehavior>& placerBehavior() const { return placer_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine HackAfterAFrame(engine::Ref<IAITarget> target);
  void FindPlayer();
  // The machine's name: the runner's name label, else the object's name.
  std::string LabelText() const;
  void DropStates();

  void OnLastPlaced(Entity::Collectibles::Collectors::AICharacterCollectibleHandler* handler);
  void OnPassableTriggerExit(Entity::Passables::ICharacterPassableHandler* handler);
  void InteractableOnOnFall(Interactions::IInteractable* interactable, bool fell);

  engine::Event<bool> onLastPlayerInteraction_;
  engine::Event<bool> onFall_;
  std::optional<TargetList> targets_;
  std::optional<TargetList> grays_;
  bool hacked_ = false;
  bool hasFall_ = false;
  bool canChase_ = false;
  std::shared_ptr<States::AIBehaviourStates::CollectBehavior> collect_;
  std::shared_ptr<States::AIBehaviourStates::ChaseBehavior> chase_;
  std::shared_ptr<States::AIBehaviourStates::PlacerBehavior> placer_;
};

}  // namespace Kvh::Utility
