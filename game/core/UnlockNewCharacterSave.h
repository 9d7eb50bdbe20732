/*
 * Gives the CounterSave template its own type and the address TotalUnlockedCharacter.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class UnlockNewCharacterSave : public CounterSave<UnlockNewCharacterSave> {
 public:
  static constexpr const char* address = "TotalUnlockedCharacter";
};

}  // namespace Achievement::Saves
