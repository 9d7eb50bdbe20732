/*
 * Runs the knock between two runners whose triggers meet. OnTriggerEnter chooses the knocker by
 * block count and Knock applies the hit to the victim, whose status then leaves FellDown through
 * FixInteraction or a bridge event. The static OnFall event is shared by all runners, so listeners
 * must look at its first argument to tell whose fall or recovery it is.
 */
#include "game/gameplay/characters/Interactable.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/AiRevive.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/characters/IBridgeChecker.h"
#include "game/gameplay/characters/IForcable.h"
#include "game/gameplay/characters/IHapticHolder.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/PlayerLevelEndBehaviour.h"

namespace Kvh::Interactions {

namespace {
using Entity::Collectibles::ICollectible;
using Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Entity::Collectibles::Collectors::ICharacterCollectibleHandler;
using Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler;

// The snow race sends a victim's blocks home instead of scattering them,
// except in its retest variant 3.
bool SnowReturnsBlocks() { return Save::SaveSystem::SnowRace() == 1 && Save::SaveSystem::SnowRetest() != 3; }

// The player is told apart by the type of its stack handler, found in the parents.
bool IsPlayer(const engine::Component& part) {
  return part.GetComponentInParent<PlayerCharacterCollectibleHandler>() != nullptr;
}

void Haptic(const engine::Component& part, int strength) {
  if (auto* holder = part.GetComponentInParent<Utility::IHapticHolder>()) holder->HapticOnInteraction(strength);
}
}  // namespace

void Interactable::Awake() {
  // Each runner made drops every subscriber: the brains that should hear
  // falls subscribe when enabled after the last runner is made.
  OnFall.Clear();
  CollectibleHandler = GetComponentInParent<ICharacterCollectibleHandler>();
  IForcable = GetComponentInParent<Actions::Movement::IForcable>();
  AnimationController = GetComponentInParent<Controllers::Playables::AnimationController>();
  _bridgeChecker = GetComponentInParent<Utility::IBridgeChecker>();
  if (auto* checker = _bridgeChecker.get())
    checker->OnBridgeStatusChange().Add(this, &Interactable::OnBridgeStatusChange);
}

// The checker may be gone before this object, so the reference is tested; removing the handler
// keeps a surviving checker from calling a destroyed runner.
void Interactable::OnDestroy() {
  if (auto* checker = _bridgeChecker.get())
    checker->OnBridgeStatusChange().Remove(this, &Interactable::OnBridgeStatusChange);
}

// A runner without a stack handler counts as 0 blocks, so it can knock only another runner with 0.
int Interactable::CarriedCount() const {
  auto* stack = CollectibleHandler.get();
  return stack ? stack->ballCount() : 0;
}

// This raises the recovery even for a runner that is already Normal, so listeners must accept
// repeats.
void Interactable::FixInteraction() {
  if (interactionStatus == InteractionStatus::InBridge) return;
  interactionStatus = InteractionStatus::Normal;
  OnFall(this, false);
}

void Interactable::OnBridgeStatusChange(bool inBridge, engine::Component* cause) {
  if (inBridge) {
    interactionStatus = InteractionStatus::InBridge;
    return;
  }
  // An exit reported while the runner is down also ends the fall, so the old status is tested
  // before it is overwritten.
  if (interactionStatus == InteractionStatus::FellDown) OnFall(this, false);
  interactionStatus = InteractionStatus::Normal;
  if (!cause) return;
  if (auto* target = cause->GetComponent<Entity::AITargets::IAITarget>()) {
    const auto positions = target->TargetPositions();
    // Without a usable waypoint the position of the earlier exit stays.
    if (positions && !positions->empty()) bridgeOutPosition_ = positions->back();
  }
}

// With 5 blocks against 3, the report of the runner with 5 goes on to the knock, while the report
// of the other returns at the count test.
void Interactable::OnTriggerEnter(engine::Collider& other) {
  auto* victim = other.GetComponent<Interactable>();
  if (!victim || victim == this) return;
  // Both triggers report the meeting; with equal counts the first report
  // knocks and the second finds its own runner down.
  if (CarriedCount() < victim->CarriedCount()) return;
  if (interactionStatus != InteractionStatus::Normal || victim->interactionStatus != InteractionStatus::Normal) return;
  Knock(*victim);
}

void Interactable::Knock(Interactable& victim) {
  const bool snowReturn = SnowReturnsBlocks();
  if (snowReturn)
    StartRoutine(ReturnCollectibles(dynamic_cast<CharacterCollectibleHandler*>(victim.CollectibleHandler.get()),
                                    victim.CarriedCount()));

  auto sound = Core::SoundManager::instance;
  if (IsPlayer(*this)) {
    PlayerGAHandler::PlayerHitEnemiesCount();
    if (sound) sound->PlayHitSound();
  } else if (IsPlayer(victim)) {
    PlayerGAHandler::EnemiesHitPlayerCount();
    if (sound) sound->PlayGotHitSound();
  }

  // This tests the snow race alone, not SnowReturnsBlocks, so the victim gets no pulse in variant
  // 3 either.
  if (Save::SaveSystem::SnowRace() != 1) Haptic(victim, kHapticStrength);
  Haptic(*this, kHapticStrength);

  // The list is copied because the scatter below empties the live stack.
  if (auto* stack = victim.CollectibleHandler.get())
    victim.collectiblesOnHit_ = stack->_characterCollectibles();
  else
    victim.collectiblesOnHit_.clear();

  const glm::vec3 f = transform()->forward();
  // The forward's own height is dropped for a fixed rise. Facing (0, 0, 1) gives (0, 1.75, 1),
  // which normalises to about (0, 0.87, 0.50).
  const glm::vec3 direction = engine::Normalized(glm::vec3(f.x, kImpactRise, f.z));

  if (auto* animation = victim.AnimationController.get()) animation->CallAnimation("GetHit");
  if (auto* forcable = victim.IForcable.get()) forcable->AddImpact(direction * kImpactScale, kImpactForce, false);
  victim.hitter_ = GetComponentInParent<DataHolders::IColorSelector>();

  const glm::vec3 victimAt = victim.transform()->position();
  if (auto* levelEnd = victim.GetComponentInParent<Entity::Environment::LevelEnd::PlayerLevelEndBehaviour>())
    levelEnd->SetHitData(victimAt, victim.CarriedCount(), false);
  if (auto* revive = victim.GetComponentInParent<AiRevive>()) revive->SetHitData(victimAt, false);

  // Listeners are called before the status changes, so one that reads it here still finds the
  // victim Normal.
  OnFall(&victim, true);
  victim.interactionStatus = InteractionStatus::FellDown;

  // The scatter waits until the snapshot and the hit data have read the stack. Its centre is one
  // unit behind the knocker: at z 5 facing +z, it is z 4.
  if (!snowReturn)
    if (auto* stack = victim.CollectibleHandler.get())
      stack->GetHitByAnother(ExplosionStrength, transform()->position() - f, ExplosionRadius);
}

// The routine is started on the knocker, so the victim's stack can vanish between frames and is
// fetched again after each wait. The number of steps is fixed at the start: 3 blocks take three
// steps with two waits, and blocks picked up meanwhile add none. A null stack ends it at once.
engine::Routine Interactable::ReturnCollectibles(engine::Ref<CharacterCollectibleHandler> stack, int count) {
  CharacterCollectibleHandler* s = stack.get();
  if (!s) co_return;
  const int steps = std::min(count, s->ballCount());
  for (int i = 0; i < steps; ++i) {
    if (i > 0) co_await engine::NextFrame();
    s = stack.get();
    if (!s || !s->SendTopHome()) co_return;
  }
}

}  // namespace Kvh::Interactions
