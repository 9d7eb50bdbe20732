/*
 * Sends the player's flyer to the castle and back. Entering the trigger, or the FlyCastle and
 * DevCanvas::fly events, raises OnEndStageStarted with a callback, and whoever answers it supplies
 * the landing point and so launches the flight. CarouselFillDone uses the same event for the
 * return to a marker that FlyToCastle placed, so that return depends on an earlier flight out.
 */
#include "game/results/castle/CastlePortal.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/results/castle/CastlePortalPathSlerp.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/ui/DevCanvas.h"

namespace {

// The flyer sits beside the player's stack.
CastlePortalPathSlerp* FlyerOf(engine::Component* c) { return c ? c->GetComponent<CastlePortalPathSlerp>() : nullptr; }

// Switches off at most the first two box colliders on each direct child of the holder; a third box
// on a block stays on.
void StopBlockColliders(CastlePortalPathSlerp& flyer) {
  auto* holder = flyer._collectibleHolder.get();
  if (!holder) return;
  for (int i = 0; i < holder->childCount(); ++i) {
    auto boxes = holder->GetChild(i)->gameObject()->GetComponents<engine::BoxCollider>();
    for (size_t k = 0; k < boxes.size() && k < 2; ++k) boxes[k]->SetEnabled(false);
  }
}

// The standings as the portal is entered: the flyer first, the others by
// how far they got. The flight takes the flyer out of the runners' root, so
// the level end would not find it there.
void StoreStandings(CastlePortalPathSlerp* flyer) {
  using Kvh::Controllers::Playables::ActionController;
  auto* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
  auto* own = flyer->GetComponent<ActionController>();
  // Without a runners' root or an ActionController on the flyer, the standings are left as they
  // were.
  if (!root || !own) return;
  std::vector<ActionController*> order = root->gameObject()->GetComponentsInChildren<ActionController>(true);
  // Taken out first so that the insert at the front does not list the flyer twice.
  std::erase(order, own);
  // Larger z ranks higher and ties keep their found order: runners at 40, 55 and 40 become 55, 40,
  // 40.
  std::stable_sort(order.begin(), order.end(), [](ActionController* a, ActionController* b) {
    return a->transform()->position().z > b->transform()->position().z;
  });
  order.insert(order.begin(), own);
  Kvh::Controllers::UI::WinLoseController::SetCharacters(order);
}

}  // namespace

void CastlePortal::Awake() {
  CarouselRewardPanel::FlyCastle.Add(this, &CastlePortal::FlyToCastle);
  DevCanvas::fly.Add(this, &CastlePortal::FlyToCastle);
  EndStageCastleActivator::CarouselFillDone.Add(this, &CastlePortal::FlyToStart);
  subscribed_ = true;
}

void CastlePortal::OnDestroy() {
  if (!subscribed_) return;
  CarouselRewardPanel::FlyCastle.Remove(this, &CastlePortal::FlyToCastle);
  DevCanvas::fly.Remove(this, &CastlePortal::FlyToCastle);
  EndStageCastleActivator::CarouselFillDone.Remove(this, &CastlePortal::FlyToStart);
  subscribed_ = false;
}

CastlePortalPathSlerp* CastlePortal::PlayerFlyer() {
  auto* player = engine::FindObjectOfType<Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler>();
  return FlyerOf(player);
}

void CastlePortal::OnTriggerEnter(engine::Collider& other) {
  CastlePortalPathSlerp* flyer = FlyerOf(&other);
  // A flyer already under way is left alone, so touching the portal again does not restart its
  // flight.
  if (!flyer || flyer->Flying()) return;
  engine::Ref<CastlePortalPathSlerp> ref = flyer;
  // Captured by reference, so the callback must run before OnEndStageStarted returns; that is also
  // how the check below can tell whether a flight began.
  bool answered = false;
  OnEndStageStarted([ref, &answered](engine::Transform* landing) {
    auto* f = ref.get();
    if (!f || !landing) return;
    answered = true;
    // The race is over for everyone once the player is on its way to the
    // castle: nobody may end the level behind its back.
    Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::_levelEnded = true;
    StoreStandings(f);
    Kvh::Controllers::Playables::ActionController::StopAllActions(false);
    f->_target = landing;
    f->StartMove();
  });
  // Without a landing point no flight starts, and the blocks keep their colliders.
  if (answered) StopBlockColliders(*flyer);
}

// Unlike walking into the portal, this flight neither ends the level nor stores standings, since
// the runner comes back afterwards.
void CastlePortal::FlyToCastle() {
  OnEndStageStarted([this](engine::Transform* landing) {
    auto* flyer = PlayerFlyer();
    if (!flyer || !landing) return;
    auto* marker = oldPosition.get();
    // One marker is reused for later flights and created again only if it is gone.
    if (!marker) {
      marker = engine::GameObject::Create("CaroselTemp");
      oldPosition = marker;
    }
    // Must be recorded before StartMove, while the flyer still stands where FlyToStart should
    // bring it back to.
    marker->transform()->SetPosition(flyer->transform()->position());
    flyer->_target = landing;
    flyer->StartMove();
  });
}

void CastlePortal::FlyToStart() {
  // The landing point offered is ignored, but the event still has to be answered for the return to
  // start.
  OnEndStageStarted([this](engine::Transform*) {
    auto* flyer = PlayerFlyer();
    auto* marker = oldPosition.get();
    if (!flyer || !marker) return;
    flyer->_target = marker->transform();
    flyer->StartMove();
  });
}
