#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/world/IColliderIgnorer.h"
#include "game/gameplay/world/IPassable.h"
#include "game/gameplay/world/IPassableInfoHolder.h"
#include "game/gameplay/world/PassableInformation.h"

namespace engine {
class Transform;
}
namespace Kvh::Entity::Collectibles::Placers {
class ICollectiblePlacer;
}

namespace Kvh::Entity::Passables {

class PassableColorChanger;

// A bridge, stair, ladder, lift or carrying path between stage areas. It
// knows the area it leads to and how many stages it skips, decides whether a
// touching runner has passed, colours its decorations in the passing
// runner's colour and scores itself for the AI.
class PassableBase : public engine::Behaviour,
                     public IPassable,
                     public Utility::IColliderIgnorer,
                     public IPassableInfoHolder {
 public:
  // ---- set by the template ----
  // A passing runner's collision with it is switched off.
  engine::Ref<engine::Collider> mainCollider;
  // Forward is the direction of passing.
  engine::Ref<engine::Transform> passRefference;
  // A bonus-level passable: a wrong-way touch also opens mainCollider.
  bool isBonus = false;
  bool canAIPass = true;
  // Belongs to the end stage: no stage index from a parent area.
  bool endstageBridge = false;
  // Where an AI enters.
  engine::Ref<engine::Transform> inRef;
  // May be used by the AI catch-up.
  bool isHackable = true;

  // ---- state ----
  std::vector<engine::Ref<Collectibles::Placers::ICollectiblePlacer>> _placers;
  std::vector<engine::Ref<PassableColorChanger>> appearances;
  // The AI index of the last AI runner that entered; -1 after the player.
  int CharacterIndex = -1;

  // ---- IPassable ----
  Environment::ICollectiblePositionHolder* _area() const override { return area_.get(); }
  engine::Event<engine::Color>& OnPass() override { return onPass_; }
  void ColliderIgnorer(engine::Collider* other, bool shouldIgnore) override;
  int StagePassAmount() const override { return stagePassAmount_; }
  void SetStagePassAmount(int amount) override { stagePassAmount_ = amount; }
  Core::ActionType actionType() const override { return actionType_; }
  void SetActionType(Core::ActionType type) override { actionType_ = type; }
  int StageIndex() const override { return stageIndex_; }
  // For an end-stage passable, which has no area among its parents: the
  // stage it leaves, as the scene gives it.
  void SetStageIndex(int stage) { stageIndex_ = stage; }

  DataHolders::PassableInformation* PassableInformation() override { return information_.get(); }

  void InvokeOnPassEvent(engine::Color colour) { onPass_(colour); }
  // ChangeColor on every decoration.
  void SetPassableColorChangers(engine::Color colour);
  // The AI score of this passable for a colour, in [0, 1].
  float Availability(engine::Color colour) const;

  // ---- what the kinds do ----
  // Colours the decorations.
  virtual void SetOthers(engine::Color colour) = 0;
  // The runner left one of the passable's triggers.
  virtual void OnExitedTrigger(engine::Color /*colour*/) {}

 protected:
  PassableBase() = default;
  void Start() override { FirstRun(); }
  // The first-run set-up; the kinds extend it.
  virtual void FirstRun();

  // The stage area among the parents, if any.
  Environment::ICollectiblePositionHolder* ParentArea() const;

  engine::Ref<Environment::ICollectiblePositionHolder> area_;
  int stagePassAmount_ = 1;
  Core::ActionType actionType_ = Core::ActionType::FreeMovement;
  int stageIndex_ = 0;

 private:
  engine::Event<engine::Color> onPass_;
  std::unique_ptr<DataHolders::PassableInformation> information_;
};

}  // namespace Kvh::Entity::Passables
