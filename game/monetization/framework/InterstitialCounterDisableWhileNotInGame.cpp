/*
 * Turns the shower's mid-level counter on and off as play starts and stops. The four subscriptions
 * taken in Awake and given back in OnDestroy all end in Switch: the playable signal and the castle
 * map's loading turn the counter on, a finished level and that map's unloading turn it off. Within
 * the shower, MidLevel is what reads the flag.
 */
#include "game/monetization/framework/InterstitialCounterDisableWhileNotInGame.h"

#include "game/core/GameManager.h"
#include "game/monetization/framework/AdCanvasHandler.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Ads {

using Controllers::UI::WinLoseController;
using MorvestaFramework::Monetization::Ads::Interstitials::AdCanvasHandler;

void InterstitialCounterDisableWhileNotInGame::Awake() {
  Core::GameManager::Playable.Add(this, &InterstitialCounterDisableWhileNotInGame::OnPlayable);
  WinLoseController::OnLevelFinish.Add(this, &InterstitialCounterDisableWhileNotInGame::OnLevelFinish);
  engine::SceneManager::sceneLoaded.Add(this, &InterstitialCounterDisableWhileNotInGame::OnSceneLoaded);
  engine::SceneManager::sceneUnloaded.Add(this, &InterstitialCounterDisableWhileNotInGame::OnSceneUnloaded);
}

void InterstitialCounterDisableWhileNotInGame::OnDestroy() {
  Core::GameManager::Playable.Remove(this, &InterstitialCounterDisableWhileNotInGame::OnPlayable);
  WinLoseController::OnLevelFinish.Remove(this, &InterstitialCounterDisableWhileNotInGame::OnLevelFinish);
  engine::SceneManager::sceneLoaded.Remove(this, &InterstitialCounterDisableWhileNotInGame::OnSceneLoaded);
  engine::SceneManager::sceneUnloaded.Remove(this, &InterstitialCounterDisableWhileNotInGame::OnSceneUnloaded);
}

void InterstitialCounterDisableWhileNotInGame::Switch(bool on) {
  auto* shower = _interstitialShower.get();
  if (!shower) return;
  shower->counterCanWork = on;
  // Time spent outside play must not count toward the mid-level wait. The request cooldown runs on
  // the same clock and so starts over too.
  if (on) shower->ResetTimer();
}

void InterstitialCounterDisableWhileNotInGame::OnPlayable() { Switch(true); }

void InterstitialCounterDisableWhileNotInGame::OnLevelFinish(bool) {
  Switch(false);
  // The flag is read only before a countdown starts, so one already running has to be closed here.
  AdCanvasHandler::CloseAd();
}

void InterstitialCounterDisableWhileNotInGame::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
  if (scene.buildIndex() == kCastleMapIndex) Switch(true);
}

void InterstitialCounterDisableWhileNotInGame::OnSceneUnloaded(engine::Scene scene) {
  if (scene.buildIndex() == kCastleMapIndex) Switch(false);
}

}  // namespace Kvh::Entity::Ads
