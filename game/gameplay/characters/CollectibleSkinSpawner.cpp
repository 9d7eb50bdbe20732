#include "game/gameplay/characters/CollectibleSkinSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/SaveSystem.h"
#include "game/ui/CollectibleSkinData.h"

namespace Kvh::Spawners {

void CollectibleSkinSpawner::Awake() {
  _collectibleSkinDataSO.reset();
  snowballStage = Save::SaveSystem::SnowRace() == 1 && Save::SaveSystem::SnowRetest() == 3;
}

void CollectibleSkinSpawner::SpawnCollectible(int index, float& height) {
  const std::string name = std::to_string(index);
  if (!_collectibleSkinDataSO || _collectibleSkinDataSO->name != name) {
    const std::string path = snowballStage ? "Collectibles/Snow" : "Collectibles/" + name;
    _collectibleSkinDataSO = engine::Resources::Load<CharacterBundles::CollectibleSkinData>(path);
    if (!_collectibleSkinDataSO) engine::Log::Error("No block skin at '" + path + "'");
  }
  if (_collectibleSkinDataSO) height = _collectibleSkinDataSO->height;
}

void CollectibleSkinSpawner::ChangeMaterial(std::shared_ptr<engine::Material> m, engine::Color) {
  material = std::move(m);
}

}  // namespace Kvh::Spawners
