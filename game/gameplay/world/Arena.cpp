/*
 * Builds a class-wide, ordered list of stage areas when an arena wakes, and answers lookups in it
 * by neighbour or by index. Awake refills the list and records this arena as its owner; OnDestroy
 * consults that owner before clearing. The lookups return null for an unknown area or index, so
 * callers must check the result.
 */
#include "game/gameplay/world/Arena.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/GenericObstacle.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/PassableHolder.h"
#include "game/monetization/analytics/GAEventHandler.h"

using Kvh::Entity::Environment::ICollectiblePositionHolder;

void Arena::Awake() {
  _holders.clear();
  for (auto* area : GetComponentsInChildren<ICollectiblePositionHolder>()) _holders.emplace_back(area);
  owner_ = this;

  GAEventHandler::TotalStepCountOnLevel(
      static_cast<int>(GetComponentsInChildren<Kvh::Entity::Collectibles::Placers::CollectiblePlacer>().size()));

  // Solid copies of the decoration are only wanted in the bonus scene.
  if (engine::SceneManager::GetActiveScene().name() != "BonusScene")
    for (auto* obstacle : GetComponentsInChildren<GenericObstacle>(true)) engine::Destroy(obstacle->gameObject());
}

void Arena::Start() {
  // Nothing to release here: content assets are shared and freed with their
  // last holder.
}

void Arena::OnDestroy() {
  // When a newer arena has already woken, the list holds that arena's areas and owner_ points to
  // it, so the older arena's destruction must leave the list alone.
  if (owner_.get() == this || !owner_) _holders.clear();
}

ICollectiblePositionHolder* Arena::GetNext(const ICollectiblePositionHolder* area, int amount) {
  if (_holders.size() < 2) return nullptr;
  const int count = static_cast<int>(_holders.size());
  // The last area cannot be a start.
  for (int i = 0; i < count - 1; ++i) {
    if (_holders[static_cast<size_t>(i)].get() != area) continue;
    // With three areas, starting at index 1 with amount 1 gives 2, while amount 2 gives 3, which
    // is out of range and logged.
    const int target = i + amount;
    if (target < 0 || target >= count) {
      engine::Log::Error("Arena: a passable of stage " + std::to_string(i) + " leads " + std::to_string(amount) +
                         " stages on, beyond the last area");
      return nullptr;
    }
    return _holders[static_cast<size_t>(target)].get();
  }
  return nullptr;
}

Kvh::Entity::Passables::PassableHolder* Arena::GetPassableHolderFromIndex(int i) {
  if (i < 0 || i >= static_cast<int>(_holders.size())) return nullptr;
  // An emptied reference casts to null here, so the result is null too.
  auto* area = dynamic_cast<engine::Component*>(_holders[static_cast<size_t>(i)].get());
  return area ? area->GetComponent<Kvh::Entity::Passables::PassableHolder>() : nullptr;
}
