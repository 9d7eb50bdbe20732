/*
 * Drives one runner by a state machine that moves between collecting and chasing on the flag
 * canChase_. Awake fills the references that OnEnable subscribes through. A colour set stores the
 * material and colour and calls Init, which builds the states; Update then ticks the machine,
 * unless stageBoss holds it back. Reports about the runner's own bridges and falls are passed on
 * through the events of ITargetHolder.
 */
#include "game/gameplay/characters/AIBehaviourHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/characters/ChaseBehavior.h"
#include "game/gameplay/characters/Chaseable.h"
#include "game/gameplay/characters/CollectBehavior.h"
#include "game/gameplay/characters/IAStarPathRequester.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/MovementBase.h"
#include "game/gameplay/characters/PlacerBehavior.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/IColorSelector.h"

namespace Kvh::Utility {

namespace {
using Entity::Collectibles::Collectors::AICharacterCollectibleHandler;
using Entity::Collectibles::Collectors::ICharacterCollectibleHandler;
using Entity::Passables::AIPassableHandler;
using Entity::Passables::CharacterPassableHandler;
using Entity::Passables::ICharacterPassableHandler;
using Interactions::Interactable;
using Interactions::InteractionStatus;
using States::AIBehaviourStates::ChaseBehavior;
using States::AIBehaviourStates::CollectBehavior;
using States::AIBehaviourStates::PlacerBehavior;

// A chase is worth it only against a player carrying at least this many.
constexpr int kMinChasedBlocks = 2;
}  // namespace

AIBehaviourHandler::~AIBehaviourHandler() { DropStates(); }

void AIBehaviourHandler::Awake() {
  _interactable = GetComponentInChildren<Interactions::IInteractable>();
  collectibleHandler = GetComponent<ICharacterCollectibleHandler>();
  passableHandler = GetComponent<ICharacterPassableHandler>();
  _chaseable = GetComponentInChildren<Interactions::Chaseable>();
  _pathRequester = GetComponent<Actions::Movement::IAStarPathRequester>();
  _colorSelector = GetComponent<DataHolders::IColorSelector>();
}

void AIBehaviourHandler::OnEnable() {
  if (auto* selector = _colorSelector.get()) {
    selector->OnColorSet().Add(this, &AIBehaviourHandler::ColorSelectorOnOnColorSet);
    // A runner switched on after the colours were handed out has its own.
    if (!_stateMachine)
      if (auto atlas = selector->skinSo()) ColorSelectorOnOnColorSet(atlas);
  }
  // These three events are class-wide, so reports about other runners arrive here too; each
  // handler compares the sender with its own component first.
  AICharacterCollectibleHandler::OnLastPlaced.Add(this, &AIBehaviourHandler::OnLastPlaced);
  AIPassableHandler::OnPassableTriggerExit.Add(this, &AIBehaviourHandler::OnPassableTriggerExit);
  Interactable::OnFall.Add(this, &AIBehaviourHandler::InteractableOnOnFall);
  if (auto* chaseable = _chaseable.get())
    chaseable->OnChaseableFound.Add(this, &AIBehaviourHandler::ChaseableOnOnChaseableFound);
}

void AIBehaviourHandler::OnDisable() {
  // The selector and chase subscriptions go too, or every re-enable would
  // add a second one.
  if (auto* selector = _colorSelector.get())
    selector->OnColorSet().Remove(this, &AIBehaviourHandler::ColorSelectorOnOnColorSet);
  AICharacterCollectibleHandler::OnLastPlaced.Remove(this, &AIBehaviourHandler::OnLastPlaced);
  AIPassableHandler::OnPassableTriggerExit.Remove(this, &AIBehaviourHandler::OnPassableTriggerExit);
  Interactable::OnFall.Remove(this, &AIBehaviourHandler::InteractableOnOnFall);
  if (auto* chaseable = _chaseable.get())
    chaseable->OnChaseableFound.Remove(this, &AIBehaviourHandler::ChaseableOnOnChaseableFound);
}

void AIBehaviourHandler::OnDestroy() { DropStates(); }

void AIBehaviourHandler::Start() {
  // Free movement switches the collider on again when it starts.
  if (auto* controller = GetComponent<engine::CharacterController>()) controller->SetEnabled(false);
  // The multiplier of 0 stays until other code changes it; nothing in this class raises it again.
  if (auto* movement = GetComponent<Actions::Movement::MovementBase>()) movement->SetSpeedMultiplier(0.f);
  FindPlayer();
}

// Leaves player empty when the scene has no PlayerMovement, and Update then tries again each frame
// while stageBoss is set.
void AIBehaviourHandler::FindPlayer() {
  auto* movement = engine::FindObjectOfType<Actions::Movement::PlayerMovement>();
  player = movement ? movement->GetComponent<CharacterPassableHandler>() : nullptr;
}

void AIBehaviourHandler::Update() {
  if (stageBoss) {
    // No player yet (or any more): nothing to wait for, so wait.
    if (!player) FindPlayer();
    auto* handler = player.get();
    // With stageIndex 2, a player on stage 1 ends Update here and a player on stage 2 lets the
    // machine tick. The test is repeated each frame, so the machine also halts if the player
    // disappears later.
    if (!handler || handler->StageIndex() < stageIndex) return;
  }
  if (_stateMachine) _stateMachine->Tick();
}

// A null atlas leaves the present colour and machine as they are. The colour is stored before Init
// because Init hands it to the new states.
void AIBehaviourHandler::ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) {
  if (!atlas) return;
  mat = atlas->GetMaterial();
  color = atlas->GetColor();
  Init();
}

void AIBehaviourHandler::Init() {
  releaseTreshold = engine::Random::Range(0, 13);
  // The old states stop listening before the new ones start.
  DropStates();
  _stateMachine = std::make_unique<States::StateMachine>(LabelText());

  auto* requester = _pathRequester.get();
  auto* stack = collectibleHandler.get();
  collect_ = std::make_shared<CollectBehavior>(transform(), this, color, requester, stack);
  collect_->Subscribe();
  chase_ = std::make_shared<ChaseBehavior>(transform(), this, requester, stack);
  // The two conditions are opposites, so canChase_ alone decides the state. Init does not clear
  // the flag: if it is still true from before, the rebuilt machine may leave collecting again.
  _stateMachine->AddTransition(collect_, chase_, [this] { return CanChase(); });
  _stateMachine->AddTransition(chase_, collect_, [this] { return !CanChase(); });
  _stateMachine->SetState(collect_);

  // Built and listening, but nothing leads to it.
  placer_ = std::make_shared<PlacerBehavior>(transform(), this, color, requester, stack, 0.f);
  placer_->Subscribe();
}

// Unsubscribing comes before the reset because the accessors hand out shared pointers: a state
// held elsewhere would live on and keep listening. The null checks let this run before the first
// Init and again from the destructor after OnDestroy.
void AIBehaviourHandler::DropStates() {
  if (collect_) collect_->Unsubscribe();
  if (placer_) placer_->Unsubscribe();
  collect_.reset();
  chase_.reset();
  placer_.reset();
  _stateMachine.reset();
}

std::string AIBehaviourHandler::LabelText() const {
  if (auto* label = GetComponentInChildren<engine::Text>(true); label && !label->text().empty()) return label->text();
  return gameObject()->name();
}

// With a threshold of 5, four balls give false and five give true; a threshold of 0 accepts an
// empty stack. While grays_ holds a list, even an empty one, the answer is false.
bool AIBehaviourHandler::ReachedThreshold() const {
  auto* stack = collectibleHandler.get();
  return stack && stack->ballCount() >= releaseTreshold && !grays_;
}

void AIBehaviourHandler::Hack(IAITarget* target) { StartRoutine(HackAfterAFrame(target)); }

// The target may be destroyed during the frame of waiting, so it is held by reference and asked
// for again afterwards. If it is gone, targets_ is cleared but hacked_ is still set, and chase
// reports are then ignored until OnLastPlaced or SetHacked clears the flag.
engine::Routine AIBehaviourHandler::HackAfterAFrame(engine::Ref<IAITarget> target) {
  co_await engine::NextFrame();
  hacked_ = true;
  if (auto* t = target.get())
    targets_ = TargetList{engine::Ref<IAITarget>(t)};
  else
    targets_.reset();
}

// Accepts a report only when no imposed target is active, the runner is not on a bridge and it is
// not chasing already. A playerCount of 1 is dropped, 2 is enough; the runner's own stack is not
// compared here. An accepted target replaces the whole list.
void AIBehaviourHandler::ChaseableOnOnChaseableFound(IAITarget* target, int playerCount) {
  if (hacked_ || !target) return;
  if (auto* own = _interactable.get(); own && own->_interactionStatus() == InteractionStatus::InBridge) return;
  if (_stateMachine && chase_ && _stateMachine->currentState() == chase_) return;
  if (playerCount < kMinChasedBlocks) return;
  canChase_ = true;
  targets_ = TargetList{engine::Ref<IAITarget>(target)};
}

void AIBehaviourHandler::OnLastPlaced(AICharacterCollectibleHandler* handler) {
  if (!handler || static_cast<ICharacterCollectibleHandler*>(handler) != collectibleHandler.get()) return;
  // Cleared before the event goes out, so listeners already see the imposed target as finished.
  // The event carries true here and false when the runner leaves a passable.
  hacked_ = false;
  onLastPlayerInteraction_(true);
}

void AIBehaviourHandler::OnPassableTriggerExit(ICharacterPassableHandler* handler) {
  if (!handler || handler != passableHandler.get()) return;
  onLastPlayerInteraction_(false);
}

// Only passes the report on; hasFall_ is left to whoever calls SetHasFall.
void AIBehaviourHandler::InteractableOnOnFall(Interactions::IInteractable* interactable, bool fell) {
  if (!interactable || interactable != _interactable.get()) return;
  onFall_(fell);
}

}  // namespace Kvh::Utility
