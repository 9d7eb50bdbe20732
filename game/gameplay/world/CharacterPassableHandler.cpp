/*
 * Turns a runner's trigger contacts into stage progress. Each trigger stay finds the passable
 * behind the trigger and runs PassableInteract, which adds the stage amount tentatively, may start
 * a ride or another movement, and takes the amount back if the passable refuses. passedOnes
 * records earlier contacts, so a repeated one is told apart from the first. A ladder is entered in
 * one contact and counted at its exit trigger in a later one. Rides and lifts report their end
 * through subscriptions, which are dropped on arrival or when the runner is destroyed.
 */
#include "game/gameplay/world/CharacterPassableHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/IHapticHolder.h"
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableChecker.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassableTrigger.h"

namespace Kvh::Entity::Passables {

namespace {
using Core::ActionType;
// The interaction haptic of a pass.
constexpr int kPassHaptic = 4;

// One shared empty list, so ChangeStage can pass a reference even when the runner has no block
// holder.
const std::vector<engine::Ref<Collectibles::ICollectible>>& NoBlocks() {
  static const std::vector<engine::Ref<Collectibles::ICollectible>> none;
  return none;
}
}  // namespace

void CharacterPassableHandler::Awake() {
  actionController = GetComponent<Controllers::Playables::ActionController>();
  pathMovement = GetComponent<Actions::Movement::PathMovementBase>();
  _holder = GetComponent<Collectibles::Collectors::ICharacterCollectibleHandler>();
  _collider = GetComponent<engine::Collider>();
  _colorSelector = GetComponent<DataHolders::IColorSelector>();
}

void CharacterPassableHandler::OnEnable() {
  auto* selector = _colorSelector.get();
  if (!selector) return;
  selector->OnColorSet().Add(this, &CharacterPassableHandler::ColorSelectorOnOnColorSet);
  colorSubscribed_ = true;
  // A colour set before this subscription raises no event here, so the current record is applied
  // by hand.
  if (auto record = selector->skinSo()) ColorSelectorOnOnColorSet(record);
}

void CharacterPassableHandler::OnDisable() {
  if (!colorSubscribed_) return;
  colorSubscribed_ = false;
  if (auto* selector = _colorSelector.get())
    selector->OnColorSet().Remove(this, &CharacterPassableHandler::ColorSelectorOnOnColorSet);
}

void CharacterPassableHandler::OnDestroy() {
  if (pathSubscribed_)
    if (auto* mover = pathMovement.get()) mover->OnPathFinished.Remove(this, &CharacterPassableHandler::OnPathFinished);
  for (auto& [lift, token] : liftRides_)
    if (auto* l = lift.get()) l->OnPathFinished.Remove(token);
  liftRides_.clear();
}

void CharacterPassableHandler::ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> record) {
  atlas = record;
  // A null record clears atlas but leaves mat and color at their last values.
  if (!record) return;
  mat = record->GetMaterial();
  color = record->GetColor();
}

void CharacterPassableHandler::OnTriggerStay(engine::Collider& other) {
  if (other.GetComponent<IPassableTrigger>()) PassableInteract(&other);
}

void CharacterPassableHandler::OnTriggerExit(engine::Collider& other) {
  if (auto* trigger = other.GetComponent<IPassableTrigger>()) OnExitPassable(trigger);
}

bool CharacterPassableHandler::HasInteracted(const IPassable* passable) const {
  return std::any_of(passedOnes.begin(), passedOnes.end(), [&](const auto& r) { return r.get() == passable; });
}

void CharacterPassableHandler::RemovePassed(const IPassable* passable) {
  std::erase_if(passedOnes, [&](const auto& r) { return r.get() == passable || !r; });
}

void CharacterPassableHandler::PassableInteract(engine::Component* other) {
  if (!other) return;
  auto* trigger = other->GetComponent<IPassableTrigger>();
  IPassable* p = trigger ? trigger->Passable() : nullptr;
  if (!p) return;
  int a = p->StagePassAmount();
  const bool interacted = HasInteracted(p);
  auto* holder = _holder.get();
  const int carried = holder ? holder->ballCount() : 0;

  // 1. The exit of a ladder or path.
  auto* passableTrigger = dynamic_cast<PassableTrigger*>(trigger);
  if (passableTrigger && passableTrigger->isLadderExit) {
    auto* path = dynamic_cast<PassablePath*>(p);
    if (a == 0) {
      if (path) path->Animate(color);
      return;
    }
    // The ladder must already be in passedOnes and this runner must not have exited here yet.
    // Contact repeats every physics step, so the exit is noted before ChangeStage runs.
    if (interacted && !passableTrigger->HasExited(this)) {
      if (path) path->Animate(color);
      stageIndex += a;
      passableTrigger->exitedCharacters.emplace_back(this);
      ChangeStage(p, a);
    }
    return;
  }

  // 2. A ladder is climbed facing it, with blocks to spend.
  auto* ladder = dynamic_cast<PassableLadder*>(p);
  if (ladder) {
    // The climb adds a collider of its own: this runner is already on it.
    if (gameObject()->GetComponents<engine::Collider>().size() > 1) return;
    auto* axis = ladder->passRefference.get();
    // A negative dot product means the runner faces more than 90 degrees away from the ladder's
    // axis; with no axis set, only the carried count matters.
    if ((axis && engine::Dot(transform()->forward(), axis->forward()) < 0.f) || carried == 0) return;
    // Without the collider check above, the next physics step of a climb would find the entry just
    // made and drop it, and the exit would no longer count.
    if (interacted) {
      // Back down: the next touch starts again.
      RemovePassed(p);
      return;
    }
  }

  // 3. A bridge that does not count never advances the stage.
  auto* bridge = dynamic_cast<PassableBridge*>(p);
  if (bridge && !bridge->willInformPlayer) a = 0;

  // 4. Tentative advance.
  stageIndex += a;

  // 5. A path ride is set up once, on its first contact.
  bool startAction = true;
  if (p->actionType() == ActionType::PathFollowMovement) {
    auto* mover = pathMovement.get();
    auto* path = dynamic_cast<PassablePath*>(p);
    if (mover && path && !mover->IsRiding()) {
      if (auto* haptic = GetComponent<Utility::IHapticHolder>()) haptic->HapticOnInteraction(kPassHaptic);
      mover->SetPath(path->pathCreator.get(), path->pathType);
      if (path->toFollow) mover->SetToFollow(path->GetToFollow());
      // A ladder finish leaves the subscription in place, so the flag keeps a later ride from
      // adding a second handler.
      if (!pathSubscribed_) {
        mover->OnPathFinished.Add(this, &CharacterPassableHandler::OnPathFinished);
        pathSubscribed_ = true;
      }
      // Kept for the whole ride, because the mover's finish event does not say which passable was
      // ridden.
      ridePassable_ = p;
      rideTrigger_ = other;
    } else {
      // Already riding, or no mover or path: repeated contacts must not start the movement again.
      startAction = false;
    }
  }

  // 7. The passable's movement.
  if (startAction)
    if (auto* controller = actionController.get()) controller->StartAction(p->actionType());

  // 8. The pass colour: the bottom carried block's, else the runner's own.
  engine::Color passColour = color;
  if (holder && carried > 0) {
    const auto& blocks = holder->_characterCollectibles();
    if (!blocks.empty())
      if (auto* bottom = blocks.front().get()) passColour = bottom->Color();
  }

  // 9. A ladder's stage advances at its exit.
  if (ladder && !interacted) {
    // Only the contact is recorded here; the exit branch above needs that entry to add the amount.
    // For a ladder worth 1 at stage 2, the index is 3 for a moment, 2 during the climb and 3 after
    // the exit.
    stageIndex -= a;
    passedOnes.emplace_back(p);
    return;
  }

  // 10. The passable decides.
  if (p->CheckCanPass(transform()->forward(), _collider.get(), passColour, interacted, stageIndex)) {
    if (!interacted) passedOnes.emplace_back(p);
    // One arrival report per lift ride.
    if (auto* lift = dynamic_cast<PassableLift*>(p); lift && !interacted) SubscribeLift(lift);
    if (p->StagePassAmount() > 0) ChangeStage(p, p->StagePassAmount());
    if (p->actionType() == ActionType::FreeMovement)
      if (auto* haptic = GetComponent<Utility::IHapticHolder>()) haptic->HapticOnInteraction(kPassHaptic);
  } else {
    stageIndex -= a;
  }
}

void CharacterPassableHandler::SubscribeLift(PassableLift* lift) {
  for (auto& [ref, token] : liftRides_)
    if (ref.get() == lift) return;
  engine::Ref<PassableLift> ref = lift;
  // The token is stored beside the lift, since this lambda can only be removed by its token.
  const engine::EventToken token = lift->OnPathFinished.Add(this, [this, ref] { OnLiftArrived(ref.get()); });
  liftRides_.emplace_back(ref, token);
}

void CharacterPassableHandler::OnLiftArrived(PassableLift* lift) {
  auto it = std::find_if(liftRides_.begin(), liftRides_.end(), [&](const auto& e) { return e.first.get() == lift; });
  if (it == liftRides_.end()) return;
  // Unsubscribed and erased before the virtual call, so an override already finds this ride
  // closed.
  if (lift) lift->OnPathFinished.Remove(it->second);
  liftRides_.erase(it);
  OnLiftPathFinished();
}

void CharacterPassableHandler::OnPathFinished(bool /*isAbort*/, bool isLadderFinish) {
  // A ladder finish only colours the sides; the ride fields and the subscription stay until a
  // report without that flag ends the ride.
  if (isLadderFinish) {
    if (auto* ladder = dynamic_cast<PassableLadder*>(ridePassable_.get())) ladder->ColorSides(color);
    return;
  }
  // The ride is over: the next one subscribes afresh.
  if (auto* mover = pathMovement.get()) mover->OnPathFinished.Remove(this, &CharacterPassableHandler::OnPathFinished);
  pathSubscribed_ = false;
  // Taken out before the ride fields are cleared, because the exit handling at the end still needs
  // the trigger.
  engine::Component* triggerObject = rideTrigger_.get();
  ridePassable_ = nullptr;
  rideTrigger_ = nullptr;
  if (auto* controller = actionController.get()) controller->StartAction(ActionType::FreeMovement);
  if (triggerObject)
    if (auto* trigger = triggerObject->GetComponent<IPassableTrigger>()) OnExitPassable(trigger);
}

void CharacterPassableHandler::OnExitPassable(IPassableTrigger* trigger) {
  IPassable* p = trigger ? trigger->Passable() : nullptr;
  if (!p) return;
  auto* bridge = dynamic_cast<PassableBridge*>(p);
  if (bridge && !bridge->willInformPlayer) return;
  if (auto* holder = _holder.get()) holder->SetIsTouchedLast(false);
  auto* passableTrigger = dynamic_cast<PassableTrigger*>(trigger);
  const bool exit = passableTrigger && passableTrigger->isLadderExit;
  if (bridge || dynamic_cast<PassableLift*>(p) || exit) p->ColliderIgnorer(_collider.get(), false);
  if (auto* base = dynamic_cast<PassableBase*>(p)) base->OnExitedTrigger(color);
}

// Callers update stageIndex first, as it is sent as it stands and the amount is not read. A
// passable without an area counts no arrival, and the event then carries a null area and false.
void CharacterPassableHandler::ChangeStage(IPassable* passable, int /*amount*/) {
  activatedLastPassable_ = passable;
  Environment::ICollectiblePositionHolder* area = passable ? passable->_area() : nullptr;
  if (auto* areaComponent = dynamic_cast<engine::Component*>(area))
    if (auto* checker = areaComponent->GetComponent<PassableChecker>()) checker->CountArrival();
  // In the snow race the player's change skips the class-wide event unless SnowRetest is 3; the
  // arrival count above and the runner's own event below still happen.
  const bool snowSkip = _isPlayer && Save::SaveSystem::SnowRace() == 1 && Save::SaveSystem::SnowRetest() != 3;
  if (!snowSkip) {
    auto* holder = _holder.get();
    OnCharacterStageChange(atlas, area, area != nullptr, holder ? holder->_characterCollectibles() : NoBlocks(),
                           stageIndex);
  }
  onStageChange_();
}

}  // namespace Kvh::Entity::Passables
