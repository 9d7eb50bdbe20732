#pragma once
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"

struct EndStageCastleBaseSO;

// A reward capsule's data, "CastleCapsuleSO/<index>": the castles it needs
// and its effects.
//
// JSON: {"RequireCastlesSO": [castle indices], "RewardParticle": template,
//        "RewardCharacterParticle": template}
struct CastleRewardCapsuleSO : engine::DataAsset {
  static constexpr const char* kFolder = "CastleCapsuleSO/";
  static constexpr const char* kTakenKey = "CapsuleTaken";

  std::vector<std::shared_ptr<EndStageCastleBaseSO>> RequireCastlesSO;
  engine::Template RewardParticle;
  engine::Template RewardCharacterParticle;

  // Share of the required castles that are complete; an empty list counts
  // as full, as it counts as complete.
  float FillRate() const;
  // Every required castle is complete.
  bool CheckCompleated() const;
  bool IsTaken() const;
  void SetIsTaken(bool taken);

  // "CastleCapsuleSO/<index>", or nullptr with an error naming the file.
  static std::shared_ptr<CastleRewardCapsuleSO> Load(int index);

  void FromJson(const engine::JsonReader& r) override;
};
