/*
 * Gives its CounterSave base the address "StartWith10Blocks", which differs from the class name.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class StartWithExtraBlockSave : public CounterSave<StartWithExtraBlockSave> {
 public:
  static constexpr const char* address = "StartWith10Blocks";
};

}  // namespace Achievement::Saves
