#pragma once
#include "engine/core/Behaviour.h"

// Per-level timers and counters of the player for the analytics events.
// Only the playing flag set at level start and the block counters are
// here so far.
class PlayerGAHandler : public engine::Behaviour {
 public:
  static inline bool playable = false;
  // Blocks the player collected and placed this level.
  static inline int collectedBlockCount = 0;
  static inline int placedBlockCount = 0;
  static void IncreaseCollectCount() { ++collectedBlockCount; }
  static void IncreasePlaceCount() { ++placedBlockCount; }
  // The player finished a stage (stages finished this level so far).
  static inline int stageIndex = 0;
  static void StageFinished() { ++stageIndex; }
};
