/*
 * Adds the player's counters, haptics and sounds to the base handler's collecting, placing and
 * exploding. The grab, release and explosion overrides run the base step first and then give
 * feedback, while CollectibleInteractBehaviour filters touches before passing them on. isBonus,
 * read once from the scene's name in Awake, decides which colliders count and which sounds play.
 */
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/monetization/analytics/PlayerGAHandler.h"

namespace Kvh::Entity::Collectibles::Collectors {

using Kvh::Core::SoundManager;
using Kvh::Save::SaveSystem;
using Kvh::Utility::KvhVib;

void PlayerCharacterCollectibleHandler::Awake() {
  isBonus = engine::SceneManager::GetActiveScene().name() == "BonusScene";
  Core::GameManager::Playable.Add(this, &PlayerCharacterCollectibleHandler::OnPlayable);
  onlyUseMainCollider = true;
  CharacterCollectibleHandler::Awake();
}

void PlayerCharacterCollectibleHandler::OnDestroy() {
  // Playable belongs to GameManager's class rather than to an instance, so it can outlive this
  // object and must not keep a handler into it.
  Core::GameManager::Playable.Remove(this, &PlayerCharacterCollectibleHandler::OnPlayable);
}

void PlayerCharacterCollectibleHandler::CollectibleInteractBehaviour(ICollectible* collectible,
                                                                     engine::Collider& touched) {
  // Both sides are compared as Collider pointers; a collectible without one of the colliders gives
  // null, which never equals the touched one's address. Outside the bonus scene a touch on the
  // main collider is ignored.
  const bool viaAb = &touched == static_cast<engine::Collider*>(collectible->_abCollider());
  const bool viaMain = &touched == static_cast<engine::Collider*>(collectible->_mainCollider());
  if (!viaAb && !(isBonus && viaMain)) return;
  if (engine::SceneManager::ActiveIndex() == 10 && !inGame) return;
  CharacterCollectibleHandler::CollectibleInteractBehaviour(collectible, touched);
}

void PlayerCharacterCollectibleHandler::GrabCollectible(ICollectible* collectible, bool notr) {
  CharacterCollectibleHandler::GrabCollectible(collectible, notr);
  // With notr set a hack still counts as stolen; a hack taken otherwise raises neither stage
  // count, though the collect count below still goes up.
  if (auto gm = Core::GameManager::Instance) {
    if (notr)
      ++gm->stolenCollectibleCountOnStage;
    else if (!collectible->IsHack())
      ++gm->collectedCollectibleCountOnStage;
  }
  PlayerGAHandler::IncreaseCollectCount();
  KvhVib::Vibrate(collectible->startPos() != glm::vec3(0.f) ? VibType::Medium : VibType::Light);
  // Leaving here mutes only the sound; counts and haptics are done by now.
  if (SaveSystem::SnowRace() == 1) return;
  auto sound = SoundManager::instance;
  if (!sound) return;
  if (notr)
    sound->PlayGrayCollectSound();
  else if (isBonus)
    sound->PlayGoldbarCollectSound();
  else
    sound->PlayCollectSound();
}

// Shared by both releases, which call it before they look for a sound manager, so counting and
// haptics work without one.
void PlayerCharacterCollectibleHandler::PlaceFeedback() {
  PlayerGAHandler::IncreasePlaceCount();
  KvhVib::Vibrate(VibType::Medium);
}

void PlayerCharacterCollectibleHandler::ReleaseCollectibleToPlacer(ICollectible* collectible) {
  CharacterCollectibleHandler::ReleaseCollectibleToPlacer(collectible);
  PlaceFeedback();
  auto sound = SoundManager::instance;
  if (!sound) return;
  // The bonus scene is asked first, so its sound plays even in a snow race.
  if (isBonus)
    sound->PlayGoldbarDropSound();
  else if (SaveSystem::SnowRace() != 1)
    sound->PlayDropSound();
}

void PlayerCharacterCollectibleHandler::ReleaseCollectibleToPlacerWithDelay(ICollectible* collectible,
                                                                            engine::Transform* step) {
  CharacterCollectibleHandler::ReleaseCollectibleToPlacerWithDelay(collectible, step);
  PlaceFeedback();
  auto sound = SoundManager::instance;
  if (!sound) return;
  if (isBonus)
    sound->PlayGoldbarDropSound();
  else
    sound->PlayDropSound();
}

void PlayerCharacterCollectibleHandler::JustExplodeCollectibles(float explosionForce, glm::vec3 explosionPosition,
                                                                float explosionRadius, bool characterPos) {
  CharacterCollectibleHandler::JustExplodeCollectibles(explosionForce, explosionPosition, explosionRadius,
                                                       characterPos);
  if (auto sound = SoundManager::instance) sound->PlayStackExplosionSound();
}

// The strength is a code, not a scale: 4 is the lightest, while 1 or 5 falls through to heavy.
void PlayerCharacterCollectibleHandler::HapticOnInteraction(int strength) {
  switch (strength) {
    case 0: KvhVib::Vibrate(VibType::Medium); break;
    case 4: KvhVib::Vibrate(VibType::Light); break;
    default: KvhVib::Vibrate(VibType::Heavy); break;
  }
}

}  // namespace Kvh::Entity::Collectibles::Collectors
