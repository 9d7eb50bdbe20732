/*
 * A counter that supplies only its own `address`; its behaviour comes from CounterSave.
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class GateMultiplierSave : public CounterSave<GateMultiplierSave> {
 public:
  static constexpr const char* address = "GateMultiplier";
};

}  // namespace Achievement::Saves
