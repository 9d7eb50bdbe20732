/*
 * Keeps a blocker registered while the saved level is 0, or 1 with the race not yet started. Start
 * settles the state, and scene loads and the Playable signal look at it again. registered_ holds
 * what was last announced, so OnDestroy withdraws only a registration that is still open.
 */
#include "game/monetization/framework/FirstLevelInterstitialBlocker.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"

namespace Kvh::Entity::Ads {

using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel;

void FirstLevelInterstitialBlocker::Start() {
  const int level = Save::SaveSystem::Level();
  // Saved levels count from 0, so 1 is the second level. From level 2 on nothing is registered and
  // the object goes at once.
  isBlocked = level == 0 || (level == 1 && !gameStarted);
  engine::SceneManager::sceneLoaded.Add(this, &FirstLevelInterstitialBlocker::CheckNeedsBlock);
  Core::GameManager::Playable.Add(this, &FirstLevelInterstitialBlocker::OnGameStart);
  if (isBlocked)
    SetRegistered(true);
  else
    engine::Destroy(gameObject());
}

void FirstLevelInterstitialBlocker::SetRegistered(bool on) {
  registered_ = on;
  InterstitialBlockerStatusChangeEventChannel::Invoke(this, on);
}

void FirstLevelInterstitialBlocker::OnGameStart() {
  // A race starting on level 0 leaves the block in place; only the one on level 1 lifts it.
  if (!isBlocked || Save::SaveSystem::Level() != 1) return;
  isBlocked = false;
  SetRegistered(false);
  engine::Destroy(gameObject());
}

void FirstLevelInterstitialBlocker::CheckNeedsBlock(engine::Scene, engine::LoadSceneMode) {
  if (!isBlocked) return;
  const int level = Save::SaveSystem::Level();
  if (level == 0) return;
  // With gameStarted false, a load at level 1 keeps the block and leaves its release to
  // OnGameStart.
  if (level == 1) {
    isBlocked = !gameStarted;
    if (gameStarted) SetRegistered(false);
    return;
  }
  isBlocked = false;
  SetRegistered(false);
}

void FirstLevelInterstitialBlocker::OnDestroy() {
  engine::SceneManager::sceneLoaded.Remove(this, &FirstLevelInterstitialBlocker::CheckNeedsBlock);
  Core::GameManager::Playable.Remove(this, &FirstLevelInterstitialBlocker::OnGameStart);
  // A blocker that goes away while registered would keep interstitials off
  // for the rest of the session.
  if (registered_) SetRegistered(false);
}

}  // namespace Kvh::Entity::Ads
