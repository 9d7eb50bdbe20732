/*
 * Passes itself to CounterSave as template argument and supplies the address "ReviveCount".
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class ReviveCountSave : public CounterSave<ReviveCountSave> {
 public:
  static constexpr const char* address = "ReviveCount";
};

}  // namespace Achievement::Saves
