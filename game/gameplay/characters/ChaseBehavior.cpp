/*
 * Runs one chase from start to end: OnEnter resolves the holder's first target, Tick tests the end
 * conditions and renews the path at intervals, and EndChase reports the outcome. That outcome goes
 * out through the target holder, as the loose blocks and a cleared chase flag. After an end,
 * chasing_ keeps Tick idle until OnEnter runs again.
 */
#include "game/gameplay/characters/ChaseBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/gameplay/characters/IAStarPathRequester.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/IInteractable.h"
#include "game/gameplay/characters/ITargetHolder.h"
#include "game/gameplay/world/ICollectible.h"

namespace Kvh::States::AIBehaviourStates {

namespace {
using Entity::AITargets::IAITarget;
using Entity::Collectibles::ICollectible;
using Interactions::InteractionStatus;

// A missing stack counts as 0 blocks, so the comparison in Tick works without null checks.
int CountOf(const Entity::Collectibles::Collectors::ICharacterCollectibleHandler* stack) {
  return stack ? stack->ballCount() : 0;
}
}  // namespace

ChaseBehavior::ChaseBehavior(engine::Transform* transform, Utility::ITargetHolder* targetHolder,
                             Actions::Movement::IAStarPathRequester* pathRequester,
                             Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler)
    : StateBase(transform, targetHolder),
      _pathRequester(pathRequester),
      _myCharacterCollectibleHandler(collectibleHandler) {}

void ChaseBehavior::OnEnter() {
  StateBase::OnEnter();
  // Cleared before the early return below, so a failed entry keeps nothing from the last chase.
  _otherInteractable = nullptr;
  _otherCharacterCollectibleHandler = nullptr;
  target_ = nullptr;
  chasing_ = false;

  const auto& targets = targetHolder->_targets();
  IAITarget* target = targets && !targets->empty() ? targets->front().get() : nullptr;
  if (!target) {
    engine::Log::Warning("NullChase");
    targetHolder->SetCanChase(false);
    return;
  }
  engine::Transform* root = target->targetRoot();
  if (!root) {
    if (auto* object = Utility::TargetObject(target)) root = object->transform();
  }
  if (root) {
    target_ = root;
    _otherInteractable = root->GetComponentInChildren<Interactions::IInteractable>();
    _otherCharacterCollectibleHandler = root->GetComponent<Entity::Collectibles::Collectors::ICharacterCollectibleHandler>();
  }
  deltaTimeForChase = 0.f;
  // The first tick plans at once.
  _deltaTimeForPathUpdate = std::numeric_limits<float>::infinity();
  // Set even when no root was found; the next Tick then meets a null interactable and ends the
  // chase without success.
  chasing_ = true;
}

void ChaseBehavior::Tick() {
  if (!chasing_) return;
  auto* other = _otherInteractable.get();
  if (!other || other->_interactionStatus() == InteractionStatus::InBridge) return EndChase(false);

  const float dt = engine::Time::deltaTime();
  deltaTimeForChase += dt;
  _deltaTimeForPathUpdate += dt;

  // Tested before the block counts, so a runner that falls while carrying more still counts as a
  // success.
  if (other->_interactionStatus() == InteractionStatus::FellDown) return EndChase(true);
  // Equal stacks keep the chase going: 5 against 5 continues, 5 against 6 ends it.
  if (CountOf(_myCharacterCollectibleHandler.get()) < CountOf(_otherCharacterCollectibleHandler.get()))
    return EndChase(false);

  if (_deltaTimeForPathUpdate <= TimeBetweenPathUpdate) return;
  _deltaTimeForPathUpdate = 0.f;
  auto* self = transform.get();
  auto* chased = target_.get();
  auto* requester = _pathRequester.get();
  if (!self || !chased || !requester) return;
  // The point lies beyond the runner, so the path leads through it: from (0,0,0) with the runner
  // at (2,0,3) it is (4,0,6).
  requester->UpdateTarget(ChasePoint(self->position(), chased->position()));
}

void ChaseBehavior::EndChase(bool success) {
  chasing_ = false;
  if (success) {
    Utility::ITargetHolder::TargetList grays;
    if (auto* other = _otherInteractable.get()) {
      for (const auto& ref : other->CollectiblesOnHit()) {
        auto* block = dynamic_cast<engine::Component*>(ref.get());
        auto* target = block ? block->GetComponent<IAITarget>() : nullptr;
        if (target) grays.emplace_back(target);
      }
    }
    // Nothing left to gather is no list at all, so collecting looks around.
    if (grays.empty())
      targetHolder->SetGrays(std::nullopt);
    else
      targetHolder->SetGrays(std::move(grays));
  }
  // Comes after SetGrays, so the loose blocks are already in place when the chase flag drops.
  targetHolder->SetCanChase(false);
}

}  // namespace Kvh::States::AIBehaviourStates
