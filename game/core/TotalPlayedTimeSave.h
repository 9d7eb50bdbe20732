/*
 * Gives its CounterSave base the address "TotalPlayedTime", passing itself as template argument.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class TotalPlayedTimeSave : public CounterSave<TotalPlayedTimeSave> {
 public:
  static constexpr const char* address = "TotalPlayedTime";
};

}  // namespace Achievement::Saves
