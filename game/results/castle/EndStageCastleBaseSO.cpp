/*
 * Reads one castle's data from JSON and keeps its fill progress in PlayerPrefs instead of in the
 * object. The progress getters go to the store on every call, so two objects with the same name
 * see the same values. Load fetches a castle by index and LoadAll scans the folder for them, while
 * FromJson fills the fields and checks them.
 */
#include "game/results/castle/EndStageCastleBaseSO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {

// The name keeps the castles apart: prefix "CastleIndex" and name "3" give "CastleIndex3". After a
// change to a prefix or an asset's name, progress saved under the old key is no longer found.
std::string Key(const char* prefix, const std::string& name) { return std::string(prefix) + name; }

std::vector<std::shared_ptr<engine::Material>> ReadMaterials(const engine::JsonReader& r, std::string_view field) {
  std::vector<std::shared_ptr<engine::Material>> out;
  for (const auto& m : r.Array(field)) out.push_back(engine::Material::FromJson(m));
  return out;
}

}  // namespace

int EndStageCastleBaseSO::Activeindex() const {
  // Only a lower bound is given, since the piece total sits in the castle's stageLenght and not in
  // this asset.
  return engine::PlayerPrefs::GetCheckedInt(Key(kIndexKey, name), 0, {.min = 0});
}
void EndStageCastleBaseSO::SetActiveindex(int v) { engine::PlayerPrefs::SetInt(Key(kIndexKey, name), v); }

int EndStageCastleBaseSO::ActiveStage() const {
  return engine::PlayerPrefs::GetCheckedInt(Key(kStageKey, name), 0, {.min = 0, .max = 3});
}
void EndStageCastleBaseSO::SetActiveStage(int v) { engine::PlayerPrefs::SetInt(Key(kStageKey, name), v); }

bool EndStageCastleBaseSO::CastleCompleated() const {
  // A stored value other than 1 counts as not complete, and so does a castle with nothing saved.
  return engine::PlayerPrefs::GetInt(Key(kCompleteKey, name), 0) == 1;
}
void EndStageCastleBaseSO::SetCastleCompleated(bool v) {
  engine::PlayerPrefs::SetInt(Key(kCompleteKey, name), v ? 1 : 0);
}

std::string EndStageCastleBaseSO::CompleteMaterials() const {
  return engine::PlayerPrefs::GetCheckedString(Key(kMaterialKey, name), kDefaultCompleteMaterial);
}
void EndStageCastleBaseSO::SetCompleteMaterials(const std::string& materialName) {
  // "Color 3" is saved as "Assets/Materials/AtlasMaterials/Color 3.mat", the same form as the
  // default, so the getter's result needs no further building. Passing a full address here would
  // double the prefix.
  engine::PlayerPrefs::SetString(Key(kMaterialKey, name), std::string(kMaterialPrefix) + materialName + ".mat");
}

std::shared_ptr<EndStageCastleBaseSO> EndStageCastleBaseSO::Load(int index) {
  const std::string path = kFolder + std::to_string(index);
  auto so = engine::Resources::Load<EndStageCastleBaseSO>(path);
  if (!so) engine::Log::Error("Castle data '" + path + "' is missing");
  return so;
}

std::vector<std::shared_ptr<EndStageCastleBaseSO>> EndStageCastleBaseSO::LoadAll() {
  // Only the numbered files are castles; the folder also holds the spawn
  // lists. Natural order puts castle i at position i.
  std::vector<std::shared_ptr<EndStageCastleBaseSO>> all;
  for (const auto& file : engine::Resources::List(kFolder)) {
    // The size test also drops a file named just ".json": its stem would be empty, and all_of is
    // true for an empty range.
    if (file.size() <= 5 || file.substr(file.size() - 5) != ".json") continue;
    const std::string stem = file.substr(0, file.size() - 5);
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (auto so = engine::Resources::Load<EndStageCastleBaseSO>(kFolder + stem)) all.push_back(std::move(so));
  }
  return all;
}

void EndStageCastleBaseSO::FromJson(const engine::JsonReader& r) {
  collectibleName = r.Get<std::string>("collectibleName");
  materials = ReadMaterials(r, "materials");
  inGameMaterial = ReadMaterials(r, "inGameMaterial");
  // Equal lengths make an index valid in one list valid in the other. Lists of 3 and 2 entries
  // fail, and so do two empty ones.
  if (materials.empty() || materials.size() != inGameMaterial.size())
    r.Child("inGameMaterial").Fail("needs as many entries as \"materials\", and at least one");
  scale = r.GetOr<glm::vec3>("scale", glm::vec3(1.f));
  smallCastleScale = r.GetOr<glm::vec3>("smallCastleScale", glm::vec3(1.f));
  themeCastleScale = r.GetOr<glm::vec3>("themeCastleScale", glm::vec3(0.f));
  if (r.Has("CollectibleSprite")) CollectibleSprite = engine::Sprite::FromJson(r.Child("CollectibleSprite"));
  addressableMesh = engine::AssetReference(r.Get<std::string>("addressableMesh"));
  const int theme = r.GetOr<int>("isThemeCastle", 0);
  // Checked while still an int, because the cast accepts numbers that name no theme.
  if (theme < 0 || theme > 15) r.Child("isThemeCastle").Fail("expected a theme from 0 to 15");
  isThemeCastle = static_cast<CastleTheme>(theme);
}
