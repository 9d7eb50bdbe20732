/*
 * Passes itself and std::string to CounterSave and supplies the address "OpenedAchievement".
 */
#pragma once
#include <string>

#include "game/core/CounterSave.h"

namespace Achievement::Saves {

class OpenedAchievementSave : public CounterSave<OpenedAchievementSave, std::string> {
 public:
  static constexpr const char* address = "OpenedAchievement";
};

}  // namespace Achievement::Saves
