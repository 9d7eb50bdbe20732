/*
 * Holds what a reward capsule needs to know: its required castles, how many are complete, and
 * whether it was taken. Progress is computed from the castles on each call and not stored here, so
 * it can't fall out of step with them. Only the taken mark is saved, in PlayerPrefs.
 */
#include "game/results/castle/CastleRewardCapsuleSO.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/results/castle/EndStageCastleBaseSO.h"

float CastleRewardCapsuleSO::FillRate() const {
  if (RequireCastlesSO.empty()) return 1.f;
  int done = 0;
  // A null entry isn't counted as done but stays in the total: 3 complete and 1 null give 0.75, in
  // line with CheckCompleated returning false.
  for (const auto& c : RequireCastlesSO)
    if (c && c->CastleCompleated()) ++done;
  return static_cast<float>(done) / static_cast<float>(RequireCastlesSO.size());
}

bool CastleRewardCapsuleSO::CheckCompleated() const {
  for (const auto& c : RequireCastlesSO)
    if (!c || !c->CastleCompleated()) return false;
  return true;
}

// The key is built from the asset's name, so renaming an asset loses its mark and two assets with
// one name would share it.
bool CastleRewardCapsuleSO::IsTaken() const { return engine::PlayerPrefs::GetInt(std::string(kTakenKey) + name, 0) == 1; }

void CastleRewardCapsuleSO::SetIsTaken(bool taken) { engine::PlayerPrefs::SetInt(std::string(kTakenKey) + name, taken ? 1 : 0); }

std::shared_ptr<CastleRewardCapsuleSO> CastleRewardCapsuleSO::Load(int index) {
  auto so = engine::Resources::Load<CastleRewardCapsuleSO>(kFolder + std::to_string(index));
  if (!so) engine::Log::Error(std::string("no capsule data at '") + kFolder + std::to_string(index) + "'");
  return so;
}

void CastleRewardCapsuleSO::FromJson(const engine::JsonReader& r) {
  // Emptied first, so that reading the data again doesn't append the castles twice.
  RequireCastlesSO.clear();
  for (int index : r.Get<std::vector<int>>("RequireCastlesSO")) {
    auto castle = EndStageCastleBaseSO::Load(index);
    if (!castle) r.Child("RequireCastlesSO").Fail("no castle data for castle " + std::to_string(index));
    RequireCastlesSO.push_back(castle);
  }
  RewardParticle = engine::Template(r.GetOr<std::string>("RewardParticle", ""));
  RewardCharacterParticle = engine::Template(r.GetOr<std::string>("RewardCharacterParticle", ""));
}
