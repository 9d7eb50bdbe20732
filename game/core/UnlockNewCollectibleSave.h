/*
 * Gives the CounterSave template a separate type with the address TotalUnlockedCollectible.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class UnlockNewCollectibleSave : public CounterSave<UnlockNewCollectibleSave> {
 public:
  static constexpr const char* address = "TotalUnlockedCollectible";
};

}  // namespace Achievement::Saves
