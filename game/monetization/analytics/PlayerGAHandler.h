#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

// Per-level timers and counters of the player. Everything is class-wide and
// outlives scene loads; the handler in each level scene resets it when
// created and runs the timers while the race is playable.
class PlayerGAHandler : public engine::Behaviour {
 public:
  // The race is being played: set at race start, cleared at level end.
  static inline bool playable = false;
  // Seconds of this level and of the current stage.
  static inline float levelTimer = 0.f;
  static inline float stageTimer = 0.f;
  // The level's play time in game seconds; stands still while time does.
  static inline float levelTimerWithoutAds = 0.f;
  // Stages finished this level so far.
  static inline int stageIndex = 0;
  static inline int playerHitCount = 0;
  static inline int playerGotHitCount = 0;
  // Blocks the player collected and placed this level.
  static inline int collectedBlockCount = 0;
  static inline int placedBlockCount = 0;
  // Blocks the player carried onto the podium (set by the podium).
  static inline int blockCountOnEnd = 0;

  static void IncreaseCollectCount() { ++collectedBlockCount; }
  static void IncreasePlaceCount() { ++placedBlockCount; }
  static void PlayerHitEnemiesCount() { ++playerHitCount; }
  static void EnemiesHitPlayerCount() { ++playerGotHitCount; }

  // The player changed stage: its time goes out and the stage timer starts again.
  static void StageFinished();
  // The level ended: the game state becomes EndGame, the level time and
  // placed blocks go out, and a won level goes into the play records with
  // the podium's block count and the game time; a lost one sends its stage.
  static void LevelFinished(bool isSuccessful);

 protected:
  void Awake() override;
  void Update() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PlayerGAHandler", [] {
    playable = false;
    levelTimer = stageTimer = levelTimerWithoutAds = 0.f;
    stageIndex = playerHitCount = playerGotHitCount = 0;
    collectedBlockCount = placedBlockCount = blockCountOnEnd = 0;
  }};
};
