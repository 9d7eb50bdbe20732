/*
 * Passes itself to CounterSave as template argument and supplies the address "PassedBridge".
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class PassedBridgeSave : public CounterSave<PassedBridgeSave> {
 public:
  static constexpr const char* address = "PassedBridge";
};

}  // namespace Achievement::Saves
