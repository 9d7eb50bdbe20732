/*
 * Passes itself to CounterSave as template argument and supplies the address "MultiplyCoinCount".
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class MultiplyCoinCountSave : public CounterSave<MultiplyCoinCountSave> {
 public:
  static constexpr const char* address = "MultiplyCoinCount";
};

}  // namespace Achievement::Saves
