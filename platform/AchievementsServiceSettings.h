#pragma once
#include <vector>

#include "engine/core/DataAsset.h"
#include "platform/AchievementsService.h"

namespace platform {

// The achievements service's settings asset: {"records": [{"name": .., "id": ..}, ..]}.
struct AchievementsServiceSettings : engine::DataAsset {
  std::vector<AchievementRecord> records;
  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace platform
