#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/IColorReceiver.h"

struct AtlasHolderSO;
class PassableLift;
namespace engine {
class Collider;
class Component;
class Material;
}  // namespace engine
namespace Kvh::Entity::Collectibles {
class ICollectible;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Entity::Environment {
class ICollectiblePositionHolder;
}
namespace Kvh::DataHolders {
class IColorSelector;
}
namespace Kvh::Controllers::Playables {
class ActionController;
}
namespace Kvh::Actions::Movement {
class PathMovementBase;
}

namespace Kvh::Entity::Passables {

class IPassable;
class IPassableTrigger;

// A runner's stage tracking: it decides when touching a passable counts as
// passing it, starts the movement the passable asks for, advances the
// runner's stage, counts the arrival on the area reached and announces the
// change.
class CharacterPassableHandler : public engine::Behaviour,
                                 public DataHolders::IColorReceiver,
                                 public ICharacterPassableHandler {
 public:
  // The runner's colour record, the area reached, whether that area is set,
  // the carried blocks and the runner's new stage index.
  static inline engine::Event<std::shared_ptr<AtlasHolderSO>, Environment::ICollectiblePositionHolder*, bool,
                              const std::vector<engine::Ref<Collectibles::ICollectible>>&, int>
      OnCharacterStageChange;

  // ---- found when created ----
  engine::Ref<Controllers::Playables::ActionController> actionController;
  engine::Ref<Actions::Movement::PathMovementBase> pathMovement;
  engine::Ref<Collectibles::Collectors::ICharacterCollectibleHandler> _holder;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<DataHolders::IColorSelector> _colorSelector;

  // Passables this runner has interacted with.
  std::vector<engine::Ref<IPassable>> passedOnes;
  std::shared_ptr<engine::Material> mat;
  engine::Color color;
  std::shared_ptr<AtlasHolderSO> atlas;
  int stageIndex = 0;
  bool _isPlayer = false;

  // ---- ICharacterPassableHandler ----
  int StageIndex() const override { return stageIndex; }
  IPassable* activatedLastPassable() const override { return activatedLastPassable_.get(); }
  engine::Event<>* OnStageChange() override { return &onStageChange_; }

  void ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> record) override;

  // Once per physics step while the runner overlaps a passable's trigger.
  void PassableInteract(engine::Component* other);
  // The runner left a passable's trigger, or a ride ended.
  virtual void OnExitPassable(IPassableTrigger* trigger);
  // The lift this runner rode reached the far end.
  virtual void OnLiftPathFinished() {}
  // The stage change proper.
  virtual void ChangeStage(IPassable* passable, int amount);

  bool HasInteracted(const IPassable* passable) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnPathFinished(bool isAbort, bool isLadderFinish);
  void SubscribeLift(PassableLift* lift);
  void OnLiftArrived(PassableLift* lift);
  void RemovePassed(const IPassable* passable);

  engine::Event<> onStageChange_;
  engine::Ref<IPassable> activatedLastPassable_;
  // The ride in progress: the passable and the trigger that started it.
  engine::Ref<IPassable> ridePassable_;
  engine::Ref<engine::Component> rideTrigger_;
  bool pathSubscribed_ = false;
  // One arrival report per lift ride.
  std::vector<std::pair<engine::Ref<PassableLift>, engine::EventToken>> liftRides_;
  bool colorSubscribed_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CharacterPassableHandler", [] { OnCharacterStageChange.Clear(); }};
};

}  // namespace Kvh::Entity::Passables
