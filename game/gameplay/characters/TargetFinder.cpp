/*
 * Chooses where a computer-run runner walks next and watches the walk. While _active is set,
 * Update decides at short random intervals between fetching a block and releasing carried ones,
 * and a search that succeeds sends a waypoint to the path requester. That clears _active, and
 * CheckGiveUp then runs each frame instead. Finished paths advance through the waypoints; the end
 * of the list, a lost target or a game event sets _active again. The Playable and bridge
 * subscriptions last from Awake to OnDestroy, the others only while enabled.
 */
#include "game/gameplay/characters/TargetFinder.h"

#include <climits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/IAStarPathRequester.h"
#include "game/gameplay/characters/IBridgeChecker.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/PassableAITargetHolderBase.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/PassableMovingBridge.h"

namespace Kvh::Utility {

namespace {
using Entity::AITargets::AITargetType;
using Entity::Collectibles::CollectibleBase;
using Entity::Collectibles::CollectibleSpawnerBase;
using Entity::Collectibles::ICollectible;
using Entity::Passables::AIPassableHandler;
using Entity::Passables::ICharacterPassableHandler;
using Entity::Passables::PassableMovingBridge;

// An IAITarget is not itself a component, so a cross-cast finds the component behind it; a null
// target casts to null and yields null.
engine::GameObject* ObjectOf(const Entity::AITargets::IAITarget* target) {
  auto* component = dynamic_cast<const engine::Component*>(target);
  return component ? component->gameObject() : nullptr;
}
}  // namespace

// A random share that Decide compares with ReleaseTreshold. Fewer than 3 carried blocks give 0.
// Otherwise the draw starts at n, so a fuller stack raises the lowest possible ratio: with n 4 and
// B 10, a draw of 7 gives 0.7.
float TargetFinder::ReleaseRatio(int n, int B) {
  // An idle spawner leaves B at 0: that is the no-blocks case, not a division.
  if (n < 3 || B <= 0) return 0.f;
  return static_cast<float>(engine::Random::Range(n, B)) / static_cast<float>(B);
}

void TargetFinder::Awake() {
  _animationController = GetComponent<Controllers::Playables::AnimationController>();
  _passableHandler = GetComponent<ICharacterPassableHandler>();
  _pathRequester = GetComponent<Actions::Movement::IAStarPathRequester>();
  _collectibleHandler = GetComponent<Entity::Collectibles::Collectors::ICharacterCollectibleHandler>();
  _interactable = GetComponentInChildren<Interactions::IInteractable>();
  _bridgeChecker = GetComponent<IBridgeChecker>();
  _colorSelector = GetComponent<DataHolders::IColorSelector>();
  collectGray = true;
  aiIndex = transform()->GetSiblingIndex();
  Core::GameManager::Playable.Add(this, &TargetFinder::OnPlayable);
  if (auto* checker = _bridgeChecker.get())
    checker->OnBridgeStatusChange().Add(this, &TargetFinder::OnBridgeStatusChange);
}

void TargetFinder::OnDestroy() {
  Core::GameManager::Playable.Remove(this, &TargetFinder::OnPlayable);
  if (auto* checker = _bridgeChecker.get())
    checker->OnBridgeStatusChange().Remove(this, &TargetFinder::OnBridgeStatusChange);
}

void TargetFinder::OnEnable() {
  if (auto* selector = _colorSelector.get()) {
    selector->OnColorSet().Add(this, &TargetFinder::ColorSelectorOnOnColorSet);
    // A runner made after the colours were handed out already has its own.
    if (auto atlas = selector->skinSo()) ColorSelectorOnOnColorSet(atlas);
  }
  if (auto* requester = _pathRequester.get()) requester->OnJobDone().Add(this, &TargetFinder::OnPathDone);
  // These two events are shared by all runners, so their handlers compare the sender with this
  // runner's own component.
  AIPassableHandler::OnPassableTriggerExit.Add(this, &TargetFinder::OnStageChange);
  Interactions::Interactable::OnFall.Add(this, &TargetFinder::InteractableOnOnFall);
}

void TargetFinder::OnDisable() {
  if (auto* selector = _colorSelector.get()) selector->OnColorSet().Remove(this, &TargetFinder::ColorSelectorOnOnColorSet);
  if (auto* requester = _pathRequester.get()) requester->OnJobDone().Remove(this, &TargetFinder::OnPathDone);
  AIPassableHandler::OnPassableTriggerExit.Remove(this, &TargetFinder::OnStageChange);
  Interactions::Interactable::OnFall.Remove(this, &TargetFinder::InteractableOnOnFall);
}

void TargetFinder::ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) {
  if (!atlas) return;
  color = atlas->GetColor();
  mat = atlas->GetMaterial();
}

int TargetFinder::CarriedCount() const {
  auto* stack = _collectibleHandler.get();
  return stack ? stack->ballCount() : 0;
}

int TargetFinder::StageIndex() const {
  auto* handler = _passableHandler.get();
  return handler ? handler->StageIndex() : 0;
}

void TargetFinder::Update() {
  // Grows during walks too, so after a walk longer than the interval the next decision comes
  // without a further wait.
  deltaTime += engine::Time::deltaTime();
  if (_active) {
    Decide();
  } else {
    CheckGiveUp();
  }
}

void TargetFinder::Decide() {
  if (deltaTime < timeBetweenSearch) return;
  deltaTime = 0.f;
  timeBetweenSearch = engine::Random::Range(0.2f, 0.65f);
  const float ratio = ReleaseRatio(CarriedCount(), CollectibleSpawnerBase::BallCount());
  if (ratio > ReleaseTreshold) {
    _status = Status::Releasing;
    FindTarget(groundLayer);
  } else {
    _status = Status::Collecting;
    FindTarget(collectibleLayer);
  }
}

TargetFinder::IAITarget* TargetFinder::Search(const std::string& layerName) {
  IAITarget* found = GetInteractable(GetTargetTransform(layerName));
  // A target whose waypoints are gone (or were never set) leads nowhere.
  if (found) {
    auto positions = found->TargetPositions();
    if (!positions || positions->empty()) return nullptr;
  }
  return found;
}

// Searches the given layer first; if that fails and blocks are carried, it falls back to releasing
// them on the ground layer. When both fail, _active stays set and Decide tries again after its
// interval.
void TargetFinder::FindTarget(const std::string& layerName) {
  HoldTarget(Search(layerName));
  if (!_target) {
    if (auto* animation = _animationController.get()) animation->UpdateParamater("Speed", 0.f);
    if (CarriedCount() == 0) {
      currentTargetIndex = 0;
      return;
    }
    _status = Status::Releasing;
    HoldTarget(Search(groundLayer));
    if (!_target) {
      currentTargetIndex = 0;
      _active = true;
      return;
    }
  }
  // Search has already turned away null and empty lists, which this dereference relies on.
  const auto positions = _target->TargetPositions();
  if (currentTargetIndex >= static_cast<int>(positions->size())) currentTargetIndex = 0;
  SendCurrentWaypoint();
  _active = false;
}

// Tries boxes of 3, 6, 12 and so on times _halfExtends, at most kSearchTries of them, and stops at
// the first that holds a qualifying collider, so near targets come before distant ones. If none
// qualifies, the last box's colliders are still returned.
std::vector<engine::Collider*> TargetFinder::GetTargetTransform(const std::string& layerName) {
  const int mask = engine::LayerMask::GetMask(layerName);
  const glm::vec3 centre = transform()->position();
  std::vector<engine::Collider*> colliders;
  int k = 3;
  for (int attempt = 0; attempt < kSearchTries; ++attempt, k *= 2) {
    colliders = engine::Physics::OverlapBox(centre, _halfExtends * static_cast<float>(k), glm::quat(1.f, 0.f, 0.f, 0.f),
                                            mask, engine::QueryTriggerInteraction::Collide);
    bool good = false;
    for (auto* collider : colliders) {
      if (Qualifies(*collider, layerName)) {
        good = true;
        break;
      }
    }
    if (good) break;
  }
  // GetInteractable takes the first fit, so the shuffle makes the pick random instead of tied to
  // the physics query's order.
  CollectionRandomiser::ShuffleArray(colliders, engine::Random::Range(INT_MIN, INT_MAX));
  return colliders;
}

// Decides only whether the box may stop growing; GetInteractable makes the final choice with its
// own tests. Any other layer name never qualifies and uses up all the tries.
bool TargetFinder::Qualifies(engine::Collider& collider, const std::string& layerName) const {
  auto* object = collider.gameObject();
  if (layerName == groundLayer) return object->GetComponent<DataHolders::PassableAITargetHolderBase>() != nullptr;
  if (layerName == collectibleLayer) {
    auto* block = object->GetComponent<ICollectible>();
    // An empty-handed runner looks past grey blocks it cannot reach.
    return block && block->CheckAvailable(color, collectGray) && block->CheckAvailable(StageIndex()) &&
           (CarriedCount() > 0 || block->CheckAvailable(color, false) || GreyWithinReach(*block));
  }
  return false;
}

bool TargetFinder::GreyWithinReach(const ICollectible& block) const {
  // A grey block thrown up onto a bridge lies beyond steps an empty-handed
  // runner cannot climb; one on its own level or below can be walked to.
  constexpr float kReach = 0.5f;
  // With the runner at height 1, a block at 1.4 is within reach and one at 1.6 is not.
  return block.position().y <= transform()->position().y + kReach;
}

// A block of the runner's colour is returned at once, while a grey one is only remembered until
// the list ends. A holder met on the way ends the loop, even over a remembered grey block.
TargetFinder::IAITarget* TargetFinder::GetInteractable(const std::vector<engine::Collider*>& colliders) {
  const int stage = StageIndex();
  // The box stops growing at the first grey block; when it holds no block of
  // the runner's colour, an empty-handed runner walks to a grey one instead,
  // or it would stand among grey blocks for the rest of the race. One that
  // carries blocks goes to release them.
  const bool emptyHanded = CarriedCount() == 0;
  IAITarget* grey = nullptr;
  for (auto* collider : colliders) {
    auto* object = collider->gameObject();
    auto* target = object->GetComponent<IAITarget>();
    auto* block = object->GetComponent<CollectibleBase>();
    if (target && block && block->isActiveAndEnabled() && target->TargetType() == AITargetType::Collectible &&
        block->CheckAvailable(stage)) {
      if (block->CheckAvailable(color, false)) return target;
      if (!grey && emptyHanded && collectGray && block->CheckAvailable(color, true) && GreyWithinReach(*block))
        grey = target;
    }
    // The first holder met decides, whatever it offers.
    if (auto* holder = object->GetComponent<DataHolders::PassableAITargetHolderBase>())
      return holder->GetBestOptionUpToColor(color, aiIndex);
  }
  return grey;
}

// The reference reads null once its target is destroyed, so holdsTarget_ lets CheckGiveUp tell a
// lost target from none at all. targetBlock_ stays null for passables, which skips the on-ground
// test.
void TargetFinder::HoldTarget(IAITarget* target) {
  _target = target;
  holdsTarget_ = target != nullptr;
  targetBlock_ = nullptr;
  if (target && target->TargetType() == AITargetType::Collectible)
    if (auto* object = ObjectOf(target)) targetBlock_ = object->GetComponent<ICollectible>();
}

bool TargetFinder::SendCurrentWaypoint() {
  auto* target = _target.get();
  if (!target) return false;
  const auto positions = target->TargetPositions();
  if (!positions || currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(positions->size())) return false;
  UpdateTarget((*positions)[currentTargetIndex]);
  return true;
}

void TargetFinder::UpdateTarget(glm::vec3 position) {
  if (auto* requester = _pathRequester.get()) requester->UpdateTarget(position);
}

void TargetFinder::SetTarget(IAITarget* target, Status status) {
  _status = status;
  currentTargetIndex = 0;
  _active = false;
  HoldTarget(target);
  // An imposed target without waypoints is walked nowhere; the walk check
  // then hands the runner back to its decisions.
  if (target) SendCurrentWaypoint();
}

void TargetFinder::ResetProps() {
  currentTargetIndex = 0;
  _active = true;
}

void TargetFinder::BecomeIdle() {
  currentTargetIndex = 0;
  _active = true;
}

void TargetFinder::GiveUp() {
  // Needed when a walk is broken off midway; BecomeIdle alone would leave the requested path in
  // place.
  if (auto* requester = _pathRequester.get()) requester->RemovePath();
  BecomeIdle();
}

void TargetFinder::CheckGiveUp() {
  // A block taken by someone (or destroyed), or a target whose waypoints are
  // gone, is not worth the rest of the walk.
  if (holdsTarget_) {
    auto* target = _target.get();
    if (!target) return GiveUp();
    const auto positions = target->TargetPositions();
    if (!positions || positions->empty()) return GiveUp();
    if (auto* block = targetBlock_.get(); block && !block->OnGround()) return GiveUp();
  }

  const int n = CarriedCount();
  // A runner with blocks still has something to release and walks on; the tests below concern an
  // empty-handed one.
  if (n != 0) return;
  auto* stack = _collectibleHandler.get();
  const bool touchedLast = stack && stack->IsTouchedLast();
  auto* target = _target.get();
  const bool passableTarget = target && target->TargetType() == AITargetType::Passable;
  // With nothing left to release, the walk goes on only while IsTouchedLast is true, and a moving
  // bridge whose isAllSame is false ends it even then.
  if (_status == Status::Releasing && !touchedLast) return GiveUp();
  if (_status == Status::Releasing && passableTarget) {
    auto* object = ObjectOf(target);
    auto* moving = object ? object->GetComponent<PassableMovingBridge>() : nullptr;
    if (moving && !moving->isAllSame) return GiveUp();
  }
  if (passableTarget && !touchedLast) return GiveUp();
}

// Moves on to the next waypoint. With three of them the index goes 0, 1, 2, and the third
// completion makes it 3, past the end, so the runner goes back to deciding. A lost target ends the
// walk at once.
void TargetFinder::OnPathDone() {
  if (auto* target = _target.get()) {
    if (const auto positions = target->TargetPositions()) {
      ++currentTargetIndex;
      if (currentTargetIndex < static_cast<int>(positions->size())) {
        UpdateTarget((*positions)[currentTargetIndex]);
        return;
      }
    }
  }
  BecomeIdle();
}

void TargetFinder::OnPlayable() {
  currentTargetIndex = 0;
  _active = true;
}

void TargetFinder::OnBridgeStatusChange(bool onBridge, engine::Component*) {
  // The walk itself goes on, but the new status lets CheckGiveUp end it for an empty-handed
  // runner. Leaving a bridge changes nothing here.
  if (onBridge) _status = Status::Releasing;
}

void TargetFinder::OnStageChange(ICharacterPassableHandler* handler) {
  if (!handler || handler != _passableHandler.get()) return;
  _status = Status::Collecting;
  // Targets are picked by stage index, so one chosen before the change is dropped along with its
  // walk.
  HoldTarget(nullptr);
  currentTargetIndex = 0;
  _active = true;
}

void TargetFinder::InteractableOnOnFall(Interactions::IInteractable* interactable, bool fell) {
  // An event with fell true changes nothing here; the one with false restarts the decisions, and
  // the held target stays until the next search replaces it.
  if (fell || !interactable || interactable != _interactable.get()) return;
  currentTargetIndex = 0;
  _active = true;
}

}  // namespace Kvh::Utility
