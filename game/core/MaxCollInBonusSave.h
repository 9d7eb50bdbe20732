/*
 * Passes itself to CounterSave as template argument and supplies the address "MaxCollInBonus".
 */
#pragma once
#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class MaxCollInBonusSave : public CounterSave<MaxCollInBonusSave> {
 public:
  static constexpr const char* address = "MaxCollInBonus";
};

}  // namespace Achievement::Saves
