/*
 * Gives its CounterSave base the address "TotalUnlockedColor", passing itself as template
 * argument.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class TotalUnlockedColorSave : public CounterSave<TotalUnlockedColorSave> {
 public:
  static constexpr const char* address = "TotalUnlockedColor";
};

}  // namespace Achievement::Saves
