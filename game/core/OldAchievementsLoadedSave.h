/*
 * Passes itself to CounterSave as template argument and supplies the address "OldLoaded".
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class OldAchievementsLoadedSave : public CounterSave<OldAchievementsLoadedSave> {
 public:
  static constexpr const char* address = "OldLoaded";
};

}  // namespace Achievement::Saves
