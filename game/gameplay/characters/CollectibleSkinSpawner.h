#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/characters/IAtlasChanger.h"

namespace Kvh::CharacterBundles {
struct CollectibleSkinData;
}

namespace Kvh::Spawners {

// Shows the selected block skin on a block. So far only the skin data and
// its stack height, and the colour material it was last given; loading and
// placing the skin model come with the skin work.
class CollectibleSkinSpawner : public engine::Behaviour, public Utility::IAtlasChanger {
 public:
  engine::Transform* parent = nullptr;
  // The block skin data last loaded, shared by all blocks.
  static inline std::shared_ptr<CharacterBundles::CollectibleSkinData> _collectibleSkinDataSO;
  bool snowballStage = false;
  // The colour material last handed over.
  std::shared_ptr<engine::Material> material;

  // Loads "Collectibles/<index>" (the snow skin in a snowball stage) unless
  // it is cached, and gives its stack height; a missing skin keeps `height`.
  void SpawnCollectible(int index, float& height);
  void ChangeMaterial(std::shared_ptr<engine::Material> m, engine::Color color) override;

 protected:
  void Awake() override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CollectibleSkinSpawner", [] { _collectibleSkinDataSO.reset(); }};
};

}  // namespace Kvh::Spawners
