#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DataAsset.h"
#include "game/results/castle/CastleTheme.h"

// One castle slot of a spawn list.
struct CastleSpawnData {
  glm::vec3 localPosition{0.f};
  // The castle's index = its block skin's index.
  int index = 0;
  CastleTheme theme = CastleTheme::None;
};

// Where the castles stand: "CastleSO/CastleSpawnThemeDataSO" for the levels
// (its order also defines the worlds of four) and
// "CastleSO/CastleSpawnThemeMapDataSO" for the castle map.
struct CastleSpawnDataSO : engine::DataAsset {
  static constexpr const char* kLevelPath = "CastleSO/CastleSpawnThemeDataSO";
  static constexpr const char* kMapPath = "CastleSO/CastleSpawnThemeMapDataSO";
  // Fifteen worlds of four.
  static constexpr int kMaxEntries = 60;
  static constexpr int kWorldSize = 4;

  glm::vec3 castleScale{1.f};
  std::vector<CastleSpawnData> castleSpawnData;

  // Position of the first entry holding castle `index`; -1 when none.
  int FindEntry(int index) const;

  void FromJson(const engine::JsonReader& r) override;
};
