/*
 * Gathers the player's times and counts in static fields and sends some of them as stages and
 * levels end. Awake must zero them for each level, since a new handler would otherwise go on with
 * the old numbers; Update then adds time only while playable is set.
 */
#include "game/monetization/analytics/PlayerGAHandler.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/monetization/analytics/GAEventHandler.h"

void PlayerGAHandler::Awake() {
  playable = false;
  levelTimer = 0.f;
  stageTimer = 0.f;
  levelTimerWithoutAds = 0.f;
  stageIndex = 0;
  playerHitCount = 0;
  playerGotHitCount = 0;
  collectedBlockCount = 0;
  placedBlockCount = 0;
  blockCountOnEnd = 0;
}

void PlayerGAHandler::Update() {
  if (!playable) return;
  const float dt = engine::Time::deltaTime();
  levelTimer += dt;
  stageTimer += dt;
  // At a time scale of 0 this adds nothing, while the two timers above still take the full dt.
  levelTimerWithoutAds += dt * engine::Time::timeScale();
}

void PlayerGAHandler::StageFinished() {
  // Sent before the index moves on, so the first stage goes out as 0.
  GAEventHandler::TimeSpentOnStage(stageTimer, stageIndex);
  stageTimer = 0.f;
  ++stageIndex;
}

void PlayerGAHandler::LevelFinished(bool isSuccessful) {
  if (auto* gm = Kvh::Core::GameManager::Instance.get()) gm->gameState = GameStateMods::EndGame;
  GAEventHandler::TimeSpentOnLevel(levelTimer, isSuccessful);
  GAEventHandler::PlayerPlacedBlockCount(placedBlockCount);
  if (isSuccessful)
    Kvh::Core::GameManager::AddValuesToData(blockCountOnEnd, levelTimerWithoutAds);
  else
    GAEventHandler::StageOnLoss(stageIndex);
}
