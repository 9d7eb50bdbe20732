/*
 * Declares a tier with two targets, the inherited requiredCount and its own requiredTime, plus the
 * race state its event handlers fill in.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/results/achievements/AchievementBaseSO.h"

namespace Kvh::Entity::Collectibles::Collectors {
// Declared only, as the Ref member needs no more here; the .cpp includes the full class.
class PlayerCharacterCollectibleHandler;
}

namespace Achievement {

// Reaching the podium with at least requiredCount blocks in under
// requiredTime seconds.
struct FinishUnderTimeAndExtraBlockAchievementSO : AchievementBaseSO {
  float requiredTime = 0.f;
  float startTime = 0.f;
  // Seconds elapsed since startTime, not a clock reading like startTime itself.
  float finishTime = 0.f;
  // Blocks at the latest podium arrival, as opposed to the live number read through collector.
  int count = 0;
  bool active = false;
  engine::Ref<Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler> collector;

  void Initialize() override;
  bool CheckIsCompleated() override;
  float GetProgressPercentage() override;
  float GetProgress() override;

 protected:
  void ReadExtra(const engine::JsonReader& r) override;

 private:
  bool initialized = false;
};

}  // namespace Achievement
