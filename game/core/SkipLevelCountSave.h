/*
 * Gives its CounterSave base the address "SkipLevelCount", passing itself as template argument.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class SkipLevelCountSave : public CounterSave<SkipLevelCountSave> {
 public:
  static constexpr const char* address = "SkipLevelCount";
};

}  // namespace Achievement::Saves
