/*
 * A counter that supplies only its own `address`; its behaviour comes from CounterSave.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class ExtraBlockTotalSave : public CounterSave<ExtraBlockTotalSave> {
 public:
  static constexpr const char* address = "ExtraBlockTotal";
};

}  // namespace Achievement::Saves
