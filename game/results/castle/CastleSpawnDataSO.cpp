#include "game/results/castle/CastleSpawnDataSO.h"

#include "engine/core/Log.h"

int CastleSpawnDataSO::FindEntry(int index) const {
  for (int i = 0; i < static_cast<int>(castleSpawnData.size()); ++i)
    if (castleSpawnData[i].index == index) return i;
  return -1;
}

void CastleSpawnDataSO::FromJson(const engine::JsonReader& r) {
  castleScale = r.GetOr<glm::vec3>("castleScale", glm::vec3(1.f));
  castleSpawnData.clear();
  for (const auto& e : r.Array("castleSpawnData")) {
    CastleSpawnData d;
    d.localPosition = e.GetOr<glm::vec3>("localPosition", glm::vec3(0.f));
    d.index = e.Get<int>("index");
    if (d.index < 0) e.Child("index").Fail("a castle index is never negative");
    // Themes past the table fall back to the default castle and environment.
    d.theme = static_cast<CastleTheme>(e.GetOr<int>("theme", 0));
    castleSpawnData.push_back(d);
  }
  // Fifteen worlds at most: the spawners keep one slot per castle up to 60.
  if (static_cast<int>(castleSpawnData.size()) > kMaxEntries) {
    engine::Log::Error(r.File() + ": field 'castleSpawnData' has " + std::to_string(castleSpawnData.size()) +
                       " entries; only the first " + std::to_string(kMaxEntries) + " are used");
    castleSpawnData.resize(kMaxEntries);
  }
}
