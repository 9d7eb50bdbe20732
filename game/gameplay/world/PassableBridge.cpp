/*
 * Gathers the steps in Awake, orders and marks them in FirstRun, then judges each touching runner.
 * CheckCanPass tests the direction and opens the collider, and PassOnce decides whether the touch
 * counts as a pass. OnTriggerEnter separately keeps track of who entered last.
 */
#include "game/gameplay/world/PassableBridge.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ICollectiblePlacer.h"

namespace Kvh::Entity::Passables {

namespace {
// A runner must face up the bridge this squarely to pass it.
constexpr float kPassCosine = 0.25f;

// The interface has no transform, so the step is cast to a component. A null step or one that is
// no component gets 0 and sorts to the front.
int SiblingOf(const engine::Ref<Collectibles::Placers::ICollectiblePlacer>& step) {
  auto* c = dynamic_cast<engine::Component*>(step.get());
  return c ? c->transform()->GetSiblingIndex() : 0;
}
}  // namespace

void PassableBridge::Awake() {
  actionType_ = Core::ActionType::FreeMovement;
  _placers.clear();
  for (auto* p : GetComponentsInChildren<Collectibles::Placers::ICollectiblePlacer>(true)) _placers.emplace_back(p);
}

void PassableBridge::FirstRun() {
  area_ = Arena::GetNext(ParentArea(), 1);
  std::stable_sort(_placers.begin(), _placers.end(),
                   [](const auto& a, const auto& b) { return SiblingOf(a) < SiblingOf(b); });
  // The marks depend on the sorted order above. With two steps the second is also the last; a
  // single step is both last and first.
  if (!_placers.empty()) {
    if (auto* last = _placers.back().get()) last->SetIsLastOne(true);
    if (_placers.size() > 1)
      if (auto* second = _placers[1].get()) second->SetIsSecondOne(true);
    if (auto* first = _placers[0].get()) first->ResizeCollider();
  }
  PassableBase::FirstRun();
}

bool PassableBridge::CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour,
                                  bool hasInteractedAlready, int stageIndex) {
  auto* ref = passRefference.get();
  // A missing reference gives 0, which is below the limit, so such a bridge is never passed. For
  // unit vectors 0.25 allows about 75 degrees off the bridge's forward.
  const float dot = ref ? engine::Dot(forward, ref->forward()) : 0.f;
  if (dot > kPassCosine) {
    // The collider opens before PassOnce, so a runner that has met this bridge already can still
    // walk over it although the result is false.
    ColliderIgnorer(runner, true);
    return PassOnce(colour, hasInteractedAlready, stageIndex);
  }
  if (isBonus) ColliderIgnorer(runner, true);
  return false;
}

bool PassableBridge::PassOnce(engine::Color colour, bool hasInteractedAlready, int stageIndex) {
  // For a stageIndex of 3, a bridge on stage 2 still counts and one on stage 1 is refused.
  if (hasInteractedAlready || StageIndex() < stageIndex - 1) return false;
  if (willInformPlayer) InvokeOnPassEvent(colour);
  // The decorations take the colour even when willInformPlayer is off; only the event and the true
  // result are withheld.
  SetOthers(colour);
  return willInformPlayer;
}

// Colliders that belong to neither kind of runner leave the index as it was.
void PassableBridge::OnTriggerEnter(engine::Collider& other) {
  if (auto* finder = other.GetComponent<Utility::TargetFinder>())
    CharacterIndex = finder->aiIndex;
  else if (other.GetComponent<Actions::Movement::PlayerMovement>())
    CharacterIndex = -1;
}

}  // namespace Kvh::Entity::Passables
