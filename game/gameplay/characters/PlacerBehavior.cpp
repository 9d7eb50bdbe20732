/*
 * Chooses a passable for the runner's colour and asks for paths to its waypoints while there are
 * blocks to carry. OnEnter collects the passables around, Decide picks one and publishes it to the
 * target holder, and Tick requests the current waypoint or, with an empty stack, the first one.
 * Path and interaction events reach Tick through flags and the waypoint index.
 */
#include "game/gameplay/characters/PlacerBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/ColliderChecker.h"
#include "game/gameplay/characters/IAStarPathRequester.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/ITargetHolder.h"
#include "game/gameplay/characters/PassableAITargetHolderBase.h"
#include "game/gameplay/world/IPassableInfoHolder.h"
#include "game/gameplay/world/PassableInformation.h"

namespace Kvh::States::AIBehaviourStates {

namespace {
using DataHolders::PassableInformation;
using Entity::Passables::IPassableInfoHolder;
}  // namespace

PlacerBehavior::PlacerBehavior(engine::Transform* transform, Utility::ITargetHolder* targetHolder,
                               engine::Color color, Actions::Movement::IAStarPathRequester* pathRequester,
                               Entity::Collectibles::Collectors::ICharacterCollectibleHandler* collectibleHandler,
                               float sabotageRatio)
    : StateBase(transform, targetHolder),
      sabotageRatio(sabotageRatio),
      color(color),
      pathRequester(pathRequester),
      collectibleHandler(collectibleHandler) {}

PlacerBehavior::~PlacerBehavior() { Unsubscribe(); }

// The tokens guard against a second subscription. The callbacks hold a weak pointer, so the events
// do not keep the state alive; before a shared_ptr owns the state, as in its constructor, that
// pointer is empty and the callbacks would do nothing.
void PlacerBehavior::Subscribe() {
  std::weak_ptr<PlacerBehavior> weak = weak_from_this();
  if (auto* requester = pathRequester.get(); requester && !pathDoneToken_) {
    pathDoneToken_ = requester->OnJobDone().Add(transform.get(), [weak] {
      if (auto self = weak.lock()) self->OnPathDone();
    });
  }
  if (!interactionToken_) {
    interactionToken_ = targetHolder->OnLastPlayerInteraction().Add(transform.get(), [weak](bool enter) {
      if (auto self = weak.lock()) self->OnLastInteraction(enter);
    });
  }
}

void PlacerBehavior::Unsubscribe() {
  if (pathDoneToken_) {
    if (auto* requester = pathRequester.get()) requester->OnJobDone().Remove(pathDoneToken_);
    pathDoneToken_ = {};
  }
  if (interactionToken_) {
    targetHolder->OnLastPlayerInteraction().Remove(interactionToken_);
    interactionToken_ = {};
  }
}

void PlacerBehavior::OnEnter() {
  StateBase::OnEnter();
  lastPlayerInteraction = LastPlayerInteraction::None;
  passables.clear();
  // A hacked runner keeps the target already published: the flag is used up and the first target
  // taken, without looking for passables.
  if (targetHolder->hacked()) {
    targetHolder->SetHacked(false);
    const auto& targets = targetHolder->_targets();
    activeTarget = targets && !targets->empty() ? targets->front().get() : nullptr;
    return;
  }
  for (auto* collider : Utility::ColliderChecker::GetCollidersAround(transform.get(), kLayer)) {
    auto* object = collider->gameObject();
    if (object->layer != kHolderLayer) continue;
    auto* holder = object->GetComponent<DataHolders::PassableAITargetHolderBase>();
    if (!holder) continue;
    for (const auto& ref : holder->passables) {
      auto* passableObject = Utility::TargetObject(ref.get());
      auto* passable = passableObject ? passableObject->GetComponent<IPassableInfoHolder>() : nullptr;
      if (passable) passables.emplace_back(passable);
    }
    // Only the first holder found counts; further ones are not read.
    break;
  }
  Decide();
  activeTarget = nullptr;
}

void PlacerBehavior::Decide() {
  std::vector<PassableInformation*> open;
  for (const auto& ref : passables) {
    auto* holder = ref.get();
    auto* info = holder ? holder->PassableInformation() : nullptr;
    if (info) open.push_back(info);
  }
  // The shuffle makes the choice random wherever the first match wins or scores tie.
  Utility::CollectionRandomiser::ShuffleList(open, engine::Random::Range(-100, 100));
  std::erase_if(open, [](const PassableInformation* info) { return !info->canAIPass; });
  if (open.empty()) return;

  PassableInformation* choice = nullptr;
  // sabotageRatio selects the steps: 0.5 tries only passables more than half in the own colour,
  // 0.8 tries those and then the one with the highest ratio if that is over 0.9, and 0.97 tries
  // only the latter. With no match the best own ratio wins.
  if (sabotageRatio < 0.95f) {
    for (auto* info : open) {
      if (info->GetColorRatio(color) > 0.5f) {
        choice = info;
        break;
      }
    }
  }
  if (!choice && sabotageRatio > 0.75f) {
    PassableInformation* highest = nullptr;
    float best = -1.f;
    for (auto* info : open) {
      const float r = info->GetHighestRatio();
      if (r > best) best = r, highest = info;
    }
    if (best > 0.9f) choice = highest;
  }
  if (!choice) {
    // Starting at -1 lets a ratio of 0 win, so a choice is made even when the colour is on none of
    // them. Given 0.3 with two other colours, 0.3 with one and 0.1 with none, the second is taken.
    float best = -1.f;
    size_t fewest = 0;
    for (auto* info : open) {
      const float r = info->GetColorRatio(color);
      const size_t others = info->ColorsOnPassable(color).size();
      if (r > best || (r == best && others < fewest)) best = r, fewest = others, choice = info;
    }
  }
  activeTarget = choice->AITarget.get();
  if (auto* target = activeTarget.get())
    targetHolder->Set_targets(Utility::ITargetHolder::TargetList{engine::Ref<IAITarget>(target)});
}

void PlacerBehavior::Tick() {
  if (lastPlayerInteraction == LastPlayerInteraction::Exit) targetHolder->Set_targets(std::nullopt);
  if (!activeTarget) {
    Decide();
    return;
  }
  // Nothing is asked for while the last interaction is an enter, nor after the way back has begun,
  // so the request for waypoint 0 is not repeated.
  if (lastPlayerInteraction == LastPlayerInteraction::Enter || goingBack) return;
  auto* stack = collectibleHandler.get();
  if (stack && stack->ballCount() > 0) {
    if (!pathRequested) Request(currentTargetIndex);
    return;
  }
  goingBack = true;
  Request(0);
}

void PlacerBehavior::Request(int waypoint) {
  auto* target = activeTarget.get();
  const auto positions = target ? target->TargetPositions() : std::nullopt;
  if (!positions || waypoint < 0 || waypoint >= static_cast<int>(positions->size())) return;
  // Set before UpdateTarget, so that an end reported from inside that call is not overwritten. A
  // waypoint out of range leaves the flag as it was and asks for nothing.
  pathRequested = true;
  if (auto* requester = pathRequester.get()) requester->UpdateTarget((*positions)[static_cast<size_t>(waypoint)]);
}

void PlacerBehavior::OnPathDone() {
  if (!isActive) return;
  pathRequested = false;
  ++currentTargetIndex;
  if (goingBack) targetHolder->Set_targets(std::nullopt);
}

void PlacerBehavior::OnLastInteraction(bool enter) {
  lastPlayerInteraction = enter ? LastPlayerInteraction::Enter : LastPlayerInteraction::Exit;
}

}  // namespace Kvh::States::AIBehaviourStates
