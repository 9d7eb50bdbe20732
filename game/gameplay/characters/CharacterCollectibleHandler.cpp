/*
 * Keeps the runner's stack of carried blocks as an ordered list, bottom first, and moves blocks in
 * and out of it. Touches, extra blocks and castle rewards all enter through CollectibleInteract
 * and end in GrabCollectible; steps take the top block, and hits throw the whole stack. The holder
 * tracks stack slots beside the list, so each removal from the list must be matched by one
 * OnRemoveCollectible. Blocks can be destroyed elsewhere at any time, which is why the list holds
 * Refs and is pruned before it is counted or handed out.
 */
#include "game/gameplay/characters/CharacterCollectibleHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Collectibles::Collectors {

using Kvh::Save::SaveSystem;

// ---- wiring ----

void CharacterCollectibleHandler::Awake() {
  // Without a spawner in the scene, AddHackyCollectible and the castle reward do nothing.
  if (auto* spawner = engine::FindObjectOfType<CollectibleSpawnerBase>()) _spawner = spawner;
  collectibles_.clear();
  _controller = GetComponent<engine::CharacterController>();
  _colorSelector = GetComponent<DataHolders::IColorSelector>();
  _collider = GetComponent<engine::Collider>();
  passableHandler = GetComponent<Passables::ICharacterPassableHandler>();
  _collectibleHolder = GetComponentInChildren<CollectibleHolder>();
}

void CharacterCollectibleHandler::OnEnable() {
  Controllers::UI::WinLoseController::OnLevelFinish.Add(this, &CharacterCollectibleHandler::OnLevelFinish);
  CollectibleBase::OnDestroyed.Add(this, &CharacterCollectibleHandler::OnCollectibleDestroyed);
  if (_colorSelector) _colorSelector->OnColorSet().Add(this, &CharacterCollectibleHandler::ColorSelectorOnOnColorSet);
}

void CharacterCollectibleHandler::OnDisable() {
  Controllers::UI::WinLoseController::OnLevelFinish.Remove(this, &CharacterCollectibleHandler::OnLevelFinish);
  CollectibleBase::OnDestroyed.Remove(this, &CharacterCollectibleHandler::OnCollectibleDestroyed);
  if (_colorSelector)
    _colorSelector->OnColorSet().Remove(this, &CharacterCollectibleHandler::ColorSelectorOnOnColorSet);
}

// Later spawns use this atlas, and neutral blocks are repainted with this material and colour. A
// null record clears the atlas and material and resets the colour.
void CharacterCollectibleHandler::ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> record) {
  atlas = record;
  mat = record ? record->GetMaterial() : nullptr;
  color = record ? record->GetColor() : engine::Color();
}

// Stops collecting only: with canCollect off, CollectibleInteract returns false and touches still
// reach PlacerInteract, so steps go on taking blocks.
void CharacterCollectibleHandler::OnLevelFinish(bool) { canCollect = false; }

int CharacterCollectibleHandler::StageIndex() const { return passableHandler ? passableHandler->StageIndex() : 0; }

// ---- the stack ----

void CharacterCollectibleHandler::Prune() const {
  // Walks from the top down so an erase never shifts an index still to be visited: with entries 1
  // and 3 of 5 gone, 3 is erased first and 1 keeps its place. The test before the decrement also
  // ends the loop at once on an empty list.
  for (size_t i = collectibles_.size(); i-- > 0;) {
    if (collectibles_[i]) continue;
    collectibles_.erase(collectibles_.begin() + static_cast<std::ptrdiff_t>(i));
    if (_collectibleHolder) _collectibleHolder->OnRemoveCollectible();
  }
}

// Returns the live list, not a copy, so a caller that removes blocks while iterating over it
// invalidates its own iterators.
const std::vector<engine::Ref<ICollectible>>& CharacterCollectibleHandler::_characterCollectibles() const {
  Prune();
  return collectibles_;
}

int CharacterCollectibleHandler::ballCount() const {
  Prune();
  return static_cast<int>(collectibles_.size());
}

// Does not prune, so a null argument would match an entry whose block is gone; CollectibleInteract
// rules out null before asking.
bool CharacterCollectibleHandler::Contains(const ICollectible* collectible) const {
  return std::any_of(collectibles_.begin(), collectibles_.end(),
                     [collectible](const engine::Ref<ICollectible>& c) { return c.get() == collectible; });
}

void CharacterCollectibleHandler::RemoveCollectible(ICollectible* collectible) {
  auto it = std::find_if(collectibles_.begin(), collectibles_.end(),
                         [collectible](const engine::Ref<ICollectible>& c) { return c.get() == collectible; });
  // An unknown block leaves the holder alone as well, so removing the same block twice frees only
  // one slot.
  if (it == collectibles_.end()) return;
  collectibles_.erase(it);
  if (_collectibleHolder) _collectibleHolder->OnRemoveCollectible();
}

void CharacterCollectibleHandler::OnCollectibleDestroyed(ICollectible* collectible) {
  // The event is static and reaches every handler, so each one reacts only to blocks in its own
  // stack.
  if (Contains(collectible)) RemoveCollectible(collectible);
}

// ---- taking blocks ----

void CharacterCollectibleHandler::OnTriggerEnter(engine::Collider& other) {
  // A touch is offered as a block first and goes to the step logic only if that declines it.
  if (!CollectibleInteract(other)) PlacerInteract(&other);
}

bool CharacterCollectibleHandler::CollectibleInteract(engine::Collider& touched) {
  if (!canCollect) return false;
  auto* collectible = touched.gameObject()->GetComponent<ICollectible>();
  if (!collectible || Contains(collectible)) return false;
  CollectibleInteractBehaviour(collectible, touched);
  // True means the touch was handled as a block, not that the block joined the stack;
  // GetCollectible may still have refused it.
  return true;
}

void CharacterCollectibleHandler::CollectibleInteractBehaviour(ICollectible* collectible, engine::Collider&) {
  if (!_collectibleHolder) return;
  // The slot is requested before the block is asked, because the block needs its target. On
  // refusal the matching OnRemoveCollectible gives the slot back; without it the next block would
  // leave a gap.
  const glm::vec3 slot = _collectibleHolder->NextPosition();
  bool notr = false;
  if (collectible->GetCollectible(_collectibleHolder->transform(), color, slot, notr))
    GrabCollectible(collectible, notr);
  else
    _collectibleHolder->OnRemoveCollectible();
}

void CharacterCollectibleHandler::GrabCollectible(ICollectible* collectible, bool notr) {
  collectibles_.emplace_back(collectible);
  if (notr) collectible->SetColor(color, mat);
  OnCollectibleCollect();
  // Extra and reward blocks pass through here too, so they raise the saved total like those picked
  // up on the track.
  SaveSystem::SetTotalCollectedCollectible(
      Save::SavedRange::Add(SaveSystem::TotalCollectedCollectible(), 1, Save::SavedRange::kCount));
}

void CharacterCollectibleHandler::InterractCoinCollectible(ICollectible* collectible) {
  // Takes the same path as a real touch, so canCollect and the duplicate check still apply, and a
  // block without this collider is ignored.
  if (collectible && collectible->_abCollider()) CollectibleInteract(*collectible->_abCollider());
}

// ---- steps ----

bool CharacterCollectibleHandler::PlacerInteract(engine::Component* other) {
  if (!other) return false;
  auto* placer = other->gameObject()->GetComponent<Placers::ICollectiblePlacer>();
  if (!placer) return false;
  const glm::vec3 here = transform()->position();
  glm::vec3 direction = transform()->forward();
  // On a ladder the runner's facing says nothing about climbing, so the height change since the
  // last step touched decides: from y 2.0 to 2.5 gives up, to 1.6 gives down, and no change counts
  // as up.
  if (placer->IsLadder()) direction = transform()->up() * (here.y - oldPosition.y >= 0.f ? 1.f : -1.f);
  const bool placed = placer->Activate(color, _collider, direction, ballCount());
  // Updated even when the step refuses, so the next comparison starts from this touch.
  oldPosition = here;
  if (!placed) return false;
  if (placer->IsLastOne()) SetIsTouchedLast(true);
  // A step takes a block only from a runner that carries one.
  if (collectibles_.empty()) return true;
  ICollectible* top = collectibles_.back().get();
  // An escalator step first has the block glide to it; other steps send it home at once.
  if (dynamic_cast<EscalatorCollectiblePlacer*>(placer))
    ReleaseCollectibleToPlacerWithDelay(top, other->transform());
  else
    ReleaseCollectibleToPlacer(top);
  return true;
}

// Differs from the untagged overload in three ways: a ladder always counts as climbed upwards,
// oldPosition is left alone, and the block goes home without a glide even on an escalator.
bool CharacterCollectibleHandler::PlacerInteract(engine::Component* other, const std::string& tag) {
  if (!other || !other->CompareTag(tag)) return false;
  auto* placer = other->gameObject()->GetComponent<Placers::ICollectiblePlacer>();
  if (!placer) return false;
  const glm::vec3 direction = placer->IsLadder() ? transform()->up() : transform()->forward();
  if (!placer->Activate(color, _collider, direction, ballCount())) return false;
  if (placer->IsLastOne()) SetIsTouchedLast(true);
  if (!collectibles_.empty()) ReleaseCollectibleToPlacer(collectibles_.back().get());
  return true;
}

bool CharacterCollectibleHandler::SendTopHome() {
  if (ballCount() == 0) return false;
  ICollectible* top = _characterCollectibles().back().get();
  if (!top) return false;
  // The character controller is preferred as the runner's body, with any other collider as the
  // fallback.
  engine::Collider* body = GetComponent<engine::CharacterController>();
  if (!body) body = GetComponent<engine::Collider>();
  if (auto* blockObject = dynamic_cast<engine::Component*>(top); body && blockObject) {
    std::vector<engine::Ref<engine::Collider>> blockColliders;
    for (auto* c : blockObject->gameObject()->GetComponents<engine::Collider>()) blockColliders.emplace_back(c);
    // Started before the release, so the block and the runner already ignore each other when the
    // block leaves the stack. The colliders are held as Refs because the routine spans frames.
    StartRoutine(Kvh::Utility::CollisionIgnoreSetter::IgnoreForTwoFrames(body, std::move(blockColliders)));
  }
  ReleaseCollectibleToPlacer(top);
  return true;
}

void CharacterCollectibleHandler::ReleaseCollectibleToPlacer(ICollectible* collectible) {
  if (!collectible) return;
  // Leaves the list before it is sent home, so it is no longer counted as carried while
  // ReturnStartPosition runs.
  RemoveCollectible(collectible);
  collectible->ReturnStartPosition(StageIndex());
}

void CharacterCollectibleHandler::ReleaseCollectibleToPlacerWithDelay(ICollectible* collectible,
                                                                      engine::Transform* step) {
  if (!collectible) return;
  // Removed at once and not when the glide ends, so ballCount drops right away and the next step
  // takes the next block.
  RemoveCollectible(collectible);
  // The runner may be gone when the glide ends: then the stage it released on counts.
  const int releasedOn = StageIndex();
  engine::Ref<CharacterCollectibleHandler> self = this;
  collectible->LerpCollectible(glm::vec3(0.f), step, [collectible, self, releasedOn] {
    // While the runner exists its current stage wins: released on stage 0 with the runner on stage
    // 1 when the glide ends, the block goes home for stage 1.
    collectible->ReturnStartPosition(self ? self->StageIndex() : releasedOn);
  });
}

// ---- throws ----

template <class Throw>
void CharacterCollectibleHandler::ThrowAll(Throw throwOne) {
  // Bottom first; a block destroyed meanwhile has already left the list.
  for (Prune(); !collectibles_.empty(); Prune()) {
    ICollectible* bottom = collectibles_.front().get();
    throwOne(bottom);
    // Guarantees the list shrinks each round, so the loop ends. If the throw already destroyed the
    // block and its event removed it, this finds nothing and does nothing.
    RemoveCollectible(bottom);
  }
}

void CharacterCollectibleHandler::GetHitByAnother(float explosionForce, glm::vec3 explosionPosition,
                                                  float explosionRadius) {
  ThrowAll([&](ICollectible* c) {
    // A fresh offset of length 10 for each block moves the centre of its blast, so the blocks
    // scatter in different directions.
    c->BecomeNotr(explosionForce, explosionPosition + 10.f * engine::Random::onUnitSphere(), explosionRadius);
  });
}

void CharacterCollectibleHandler::GetHitByAnotherRandomDir(float explosionForce, glm::vec3 explosionPosition,
                                                           float explosionRadius) {
  // Adds no offset of its own: every block gets exactly the centre passed in.
  ThrowAll([&](ICollectible* c) { c->BecomeNotr(explosionForce, explosionPosition, explosionRadius); });
}

void CharacterCollectibleHandler::JustExplodeCollectibles(float explosionForce, glm::vec3 explosionPosition,
                                                          float explosionRadius, bool characterPos) {
  ThrowAll([&](ICollectible* c) {
    // Puts the blast level with each block in x, while y and z stay as passed; with characterPos
    // set, the given x is used for all.
    if (!characterPos) explosionPosition.x = c->position().x;
    c->StartExplode(explosionForce, explosionPosition + 10.f * engine::Random::onUnitSphere(), explosionRadius);
  });
}

// ---- extra and reward blocks ----

void CharacterCollectibleHandler::AddHackyCollectible(int count) {
  if (!_spawner || count <= 0) return;
  for (int i = 0; i < count; ++i) {
    ICollectible* c = _spawner->SpawnCollectible(transform()->position(), glm::vec3(0.f), atlas, StageIndex(), false,
                                                 false, true);
    // A failed spawn ends the whole call, so fewer than count blocks may arrive.
    if (!c) return;
    // With the controller on, the block lies at the runner's feet for the next touch.
    if (_controller && _controller->enabled()) continue;
    // Raised only around this one take and lowered right after, so ordinary touches never see it
    // set.
    directTake_ = true;
    InterractCoinCollectible(c);
    directTake_ = false;
  }
}

void CharacterCollectibleHandler::CastleClaimCollectibleRewardSpawner(
    std::vector<engine::Transform*> targets, std::shared_ptr<engine::AnimatorController> controller,
    std::shared_ptr<AtlasHolderSO> defaultAtlas) {
  if (!_spawner) return;
  // Both routines share these five slots, which start empty; shared ownership keeps them alive
  // until the later routine ends.
  auto blocks = std::make_shared<std::vector<engine::Ref<ICollectible>>>(5);
  StartRoutine(CastleRewardFly(std::move(targets), std::move(controller), std::move(defaultAtlas), blocks));
  // The timing lets the filling finish first: blocks appear at about 0, 0.2, 0.4, 0.6 and 0.8
  // seconds, and are taken from about 2.1 to 2.5 seconds.
  StartRoutine(CastleRewardTake(blocks));
}

engine::Routine CharacterCollectibleHandler::CastleRewardFly(
    std::vector<engine::Transform*> targets, std::shared_ptr<engine::AnimatorController> controller,
    std::shared_ptr<AtlasHolderSO> defaultAtlas, std::shared_ptr<std::vector<engine::Ref<ICollectible>>> blocks) {
  // The targets belong to the castle; hold them weakly across the waits.
  std::vector<engine::Ref<engine::Transform>> held(targets.begin(), targets.end());
  // With fewer than five targets the remaining slots stay empty, and CastleRewardTake skips them.
  for (size_t i = 0; i < blocks->size() && i < held.size(); ++i) {
    engine::Transform* target = held[i].get();
    if (target && target->parent() && _spawner) {
      ICollectible* c = _spawner->SpawnCollectible(target->parent()->position(), glm::vec3(0.f), atlas, StageIndex(),
                                                   false, false, false);
      if (c) {
        // Shown in the default colours for the flight; CastleRewardTake repaints the block in the
        // runner's colour just before taking it.
        if (defaultAtlas) c->SetColor(defaultAtlas->GetColor(), defaultAtlas->GetMaterial());
        c->CastleClaimTarget(target);
        c->CastleClaimSetAnimator(controller, i == 0);
        (*blocks)[i] = c;
      }
    }
    co_await engine::Wait(0.2f);
  }
}

engine::Routine CharacterCollectibleHandler::CastleRewardTake(
    std::shared_ptr<std::vector<engine::Ref<ICollectible>>> blocks) {
  co_await engine::Wait(2.f);
  for (auto& block : *blocks) {
    co_await engine::Wait(0.1f);
    ICollectible* c = block.get();
    if (!c) continue;
    c->SetColor(color, mat);
    directTake_ = true;
    InterractCoinCollectible(c);
    directTake_ = false;
  }
}

// ---- the stack anchor ----

void CharacterCollectibleHandler::SetHolder(engine::Transform* skin, glm::vec3 holderLocalPosition,
                                            glm::vec3 holderLocalRotation, glm::vec3 holderLocalScale) {
  if (!_collectibleHolder) return;
  engine::Transform* bone = skin ? skin->Find("mixamorig:Hips") : nullptr;
  // Steps down to child 2, then its child 0, then that one's child 0. A missing level makes bone
  // null, and it stays null for the rest of the path.
  for (int index : {2, 0, 0}) bone = bone && index < bone->childCount() ? bone->GetChild(index) : nullptr;
  engine::Transform* anchor = _collectibleHolder->transform();
  if (bone) {
    anchor->SetParent(bone);
  } else {
    // A skin without the back bone carries the stack on the runner itself.
    engine::Log::Warning(gameObject()->name() + ": skin has no back bone for the block stack");
    anchor->SetParent(transform());
  }
  // Set after the parent is chosen, because these values are relative to it.
  anchor->SetLocalPosition(holderLocalPosition);
  anchor->SetLocalEulerAngles(holderLocalRotation);
  anchor->SetLocalScale(holderLocalScale);
}

void CharacterCollectibleHandler::SetHolder() {
  // Brings the anchor back under the runner, so the stack no longer hangs from a skin that may be
  // replaced.
  if (_collectibleHolder) _collectibleHolder->transform()->SetParent(transform());
}

}  // namespace Kvh::Entity::Collectibles::Collectors
