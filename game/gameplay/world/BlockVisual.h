#pragma once
#include <cstdint>

#include "engine/core/RunReset.h"

namespace Kvh::Entity::Collectibles {

// Which block visual variant ("Visual", SaveSystem::CollectiblePatern) plays
// now: 1 to 3 fire blocks from cannons, 4 lays stored spot patterns with
// rotations, 5 to 7 squeeze the stack into tiers; anything else is plain.
class BlockVisual {
 public:
  // The variant, read once per scene: every block, cannon and stack of a
  // scene plays the same one, and the remote value is not asked per block.
  static int Value();
  // Cannons: variants 1 to 3 on saved levels 0 to 9, not in the snow race
  // and not in the boss arena.
  static bool CannonMode(bool bossBonus);
  // Stored patterns: variant 4 on saved levels 0 to 9.
  static bool StoredPattern();
  // Tiered stack: variants 5 to 7.
  static bool TieredStack();

 private:
  static inline uint64_t scene_ = 0;
  static inline int value_ = 0;
  static inline const engine::RunReset reset_{"game.BlockVisual", [] { scene_ = 0; }};
};

}  // namespace Kvh::Entity::Collectibles
