/*
 * Walks a runner through a list of blocks, one path at a time. Tick picks the next destination and
 * requests its path, and OnPathDone, raised by the path requester, moves on to the next entry.
 * With the list used up and no random spot set, Tick starts over through OnEnter and
 * GetTargetAround. currentTargetIndex, randomTarget and pathRequested are shared by these steps
 * and have to change together. The holder's grays, when present, seed the list and shrink as
 * entries are reached.
 */
#include "game/gameplay/characters/CollectBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/ColliderChecker.h"
#include "game/gameplay/characters/IAStarPathRequester.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/ITargetHolder.h"
#include "game/gameplay/world/ICollectible.h"

namespace Kvh::States::AIBehaviourStates {

namespace {
using Entity::Collectibles::ICollectible;

constexpr float kGraySpotSqrLimit = 4.f;
constexpr const char* kHolderTag = "Holder";

// Blocks in a runner's stack sit under its anchor, tagged "Holder".
bool InAStack(const engine::Transform* t) {
  const engine::Transform* parent = t ? t->parent() : nullptr;
  return parent && parent->gameObject()->CompareTag(kHolderTag);
}
}  // namespace

CollectBehavior::CollectBehavior(engine::Transform* transform, Utility::ITargetHolder* targetHolder,
                                 engine::Color color, Actions::Movement::IAStarPathRequester* pathRequester,
                                 Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler)
    : StateBase(transform, targetHolder),
      color(color),
      pathRequester(pathRequester),
      collectibleHandler(collectibleHandler) {}

CollectBehavior::~CollectBehavior() { Unsubscribe(); }

// Without a shared_ptr owner the weak pointer would be empty and the listener would do nothing. A
// second call while subscribed adds no second listener.
void CollectBehavior::Subscribe() {
  auto* requester = pathRequester.get();
  if (!requester || pathDoneToken_) return;
  // Weak, so a raise already under way never reaches a state rebuilt away.
  std::weak_ptr<CollectBehavior> weak = weak_from_this();
  pathDoneToken_ = requester->OnJobDone().Add(transform.get(), [weak] {
    if (auto self = weak.lock()) self->OnPathDone();
  });
}

void CollectBehavior::Unsubscribe() {
  if (!pathDoneToken_) return;
  if (auto* requester = pathRequester.get()) requester->OnJobDone().Remove(pathDoneToken_);
  pathDoneToken_ = {};
}

// Besides being the state's entry, this is the restart that Tick, the tests and OnPathDone use. It
// puts the index back to 0 and forgets the requested path, so the next Tick can choose afresh.
void CollectBehavior::OnEnter() {
  StateBase::OnEnter();
  if (const auto& grays = targetHolder->grays()) {
    randomTarget = FarRandomSpot(Utility::ColliderChecker::GetCollidersAround(transform.get(), kLayer),
                                 kGraySpotSqrLimit);
    aiTargetList = *grays;
  } else {
    randomTarget.reset();
    aiTargetList.clear();
  }
  pathRequested = false;
  currentTargetIndex = 0;
}

void CollectBehavior::GetTargetAround() {
  auto colliders = Utility::ColliderChecker::GetCollidersAround(transform.get(), kLayer);
  // With no collider around, the list that OnEnter has just filled from the grays stays in use.
  if (colliders.empty()) return;
  aiTargetList.clear();
  for (auto* collider : colliders) {
    auto* object = collider->gameObject();
    auto* block = object->GetComponent<ICollectible>();
    auto* target = object->GetComponent<IAITarget>();
    if (!block || !target || !block->CheckAvailable(color, true)) continue;
    // A block has two colliders; it is one entry.
    const bool listed = std::any_of(aiTargetList.begin(), aiTargetList.end(),
                                    [&](const engine::Ref<IAITarget>& e) { return e.get() == target; });
    if (!listed) aiTargetList.emplace_back(target);
  }
  if (!aiTargetList.empty()) return;
  randomTarget.reset();
  // The limit is a squared distance, so 16 to 100 means the spot must be more than some 4 to 10
  // units away.
  randomTarget = FarRandomSpot(std::move(colliders), static_cast<float>(engine::Random::Range(16, 100)));
}

// The colliders come by value because they are shuffled here. When each one is too near or sits in
// a stack the result is empty, and Tick can search again.
std::optional<glm::vec3> CollectBehavior::FarRandomSpot(std::vector<engine::Collider*> colliders,
                                                        float sqrLimit) const {
  const engine::Transform* self = transform.get();
  if (!self) return std::nullopt;
  Utility::CollectionRandomiser::ShuffleArray(colliders, engine::Random::Range(-100, 100));
  const glm::vec3 own = self->position();
  for (auto* collider : colliders) {
    const engine::Transform* t = collider->transform();
    const glm::vec3 d = t->position() - own;
    // Compares squared lengths, which saves a root: with a limit of 4, an offset of (2,0,0) is
    // refused and (2,0,1), squared length 5, is accepted.
    if (glm::dot(d, d) > sqrLimit && !InAStack(t)) return t->position();
  }
  return std::nullopt;
}

void CollectBehavior::SetTarget(glm::vec3 position) {
  pathRequested = true;
  if (auto* requester = pathRequester.get()) requester->UpdateTarget(position);
}

CollectBehavior::IAITarget* CollectBehavior::Current() const {
  if (!HasCurrent()) return nullptr;
  return aiTargetList[static_cast<size_t>(currentTargetIndex)].get();
}

bool CollectBehavior::HasCurrent() const {
  return currentTargetIndex >= 0 && currentTargetIndex < static_cast<int>(aiTargetList.size());
}

void CollectBehavior::Tick() {
  if (!HasCurrent() && !randomTarget) {
    OnEnter();
    GetTargetAround();
    return;
  }
  // A random spot goes before the list, even when OnEnter has filled both.
  if (randomTarget && !pathRequested) {
    SetTarget(*randomTarget);
    return;
  }
  // While a path is under way the entry is only checked for having been taken. An empty list here
  // means that the random spot is being walked to, and TakenTest then leaves everything as it is.
  if (aiTargetList.empty() || pathRequested) {
    TakenTest();
    return;
  }
  if (DestroyedTest() || TakenTest()) return;
  // The tests above may have entered again and left no entry.
  auto* target = Current();
  if (!target) return;
  const auto positions = target->TargetPositions();
  if (positions && !positions->empty()) SetTarget(positions->front());
}

// True means the state was entered again, so callers must drop any entry they held. With three
// entries, index 2 carries on and index 3 restarts; a pending random spot holds the restart back.
bool CollectBehavior::ResetTest() {
  if (randomTarget || currentTargetIndex < static_cast<int>(aiTargetList.size())) return false;
  OnEnter();
  return true;
}

// True tells Tick to request no path this time. An entry that is null or gives no positions is
// skipped, and skipping the last one restarts the state.
bool CollectBehavior::DestroyedTest() {
  if (ResetTest()) return true;
  auto* target = Current();
  if (target && target->TargetPositions()) return false;
  ++currentTargetIndex;
  ResetTest();
  return true;
}

bool CollectBehavior::TakenTest() {
  if (ResetTest()) return true;
  if (randomTarget) return false;
  auto* target = Current();
  auto* object = Utility::TargetObject(target);
  // An entry whose object is gone counts as taken, just like one that now sits in a stack.
  if (object && !InAStack(object->transform())) return false;
  ++currentTargetIndex;
  ResetTest();
  return true;
}

bool CollectBehavior::StackHolds(const IAITarget* target) const {
  auto* stack = collectibleHandler.get();
  auto* object = Utility::TargetObject(target);
  auto* block = object ? object->GetComponent<ICollectible>() : nullptr;
  if (!stack || !block) return false;
  const auto& carried = stack->_characterCollectibles();
  return std::any_of(carried.begin(), carried.end(),
                     [&](const engine::Ref<ICollectible>& c) { return c.get() == block; });
}

void CollectBehavior::OnPathDone() {
  // A path that ends while another state is active must not advance this list.
  if (!isActive) return;
  randomTarget.reset();
  pathRequested = false;
  ++currentTargetIndex;
  // This is a copy of the holder's list, so a change counts only once it is handed back through
  // SetGrays.
  if (auto grays = targetHolder->grays()) {
    // The entry just reached is dropped, the last one too: otherwise the
    // loose blocks never run out and the runner never looks around again.
    if (currentTargetIndex <= static_cast<int>(aiTargetList.size()) && !aiTargetList.empty()) {
      // Dropping the front entry moves the next one to index 0, so the increment above is undone.
      currentTargetIndex = 0;
      const engine::Ref<IAITarget> reached = aiTargetList.front();
      aiTargetList.erase(aiTargetList.begin());
      auto it = std::find(grays->begin(), grays->end(), reached);
      if (it != grays->end()) grays->erase(it);
      if (grays->empty()) {
        // An empty list is stored as no list, so the next OnEnter does not seed from it.
        targetHolder->SetGrays(std::nullopt);
        return;
      }
      targetHolder->SetGrays(std::move(grays));
    }
  }
  if (ResetTest()) return;
  auto* target = Current();
  if (!target || !target->TargetPositions()) {
    OnEnter();
    return;
  }
  // The next block may have been picked up on the way. Erasing it leaves the index on the entry
  // that followed, or past the end, which ResetTest handles.
  if (StackHolds(target)) {
    aiTargetList.erase(aiTargetList.begin() + currentTargetIndex);
    ResetTest();
  }
}

}  // namespace Kvh::States::AIBehaviourStates
