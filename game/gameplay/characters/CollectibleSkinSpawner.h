#pragma once
#include <memory>

#include "engine/assets/InstanceHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/characters/IAtlasChanger.h"

namespace engine {
class MeshRenderer;
}
namespace Kvh::CharacterBundles {
struct CollectibleSkinData;
}

namespace Kvh::Spawners {

// Shows the selected block skin on a block: loads its data and model, sits
// the model on the block and gives its colour slot the block's material.
class CollectibleSkinSpawner : public engine::Behaviour, public Utility::IAtlasChanger {
 public:
  engine::Transform* parent = nullptr;
  // The block skin data last loaded, shared by all blocks.
  static inline std::shared_ptr<CharacterBundles::CollectibleSkinData> _collectibleSkinDataSO;
  engine::InstanceHandle collectibleHandle;
  engine::Ref<engine::Transform> skinTransform;
  engine::Ref<engine::MeshRenderer> _renderer;
  bool snowballStage = false;
  // The colour material last handed over.
  std::shared_ptr<engine::Material> material;

  // Loads "Collectibles/<index>" (the snow skin in a snowball stage) unless
  // it is cached, gives its stack height and places its model; a missing
  // skin keeps `height` and shows no model.
  void SpawnCollectible(int index, float& height);
  void ChangeMaterial(std::shared_ptr<engine::Material> m, engine::Color color) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetSkinValues(engine::InstanceHandle handle);
  engine::Routine ApplyMaterial(std::shared_ptr<engine::Material> m, engine::Color color);

  std::shared_ptr<CharacterBundles::CollectibleSkinData> data_;
  // The pale snowball material, made once and recoloured after.
  std::shared_ptr<engine::Material> snowMaterial_;
  engine::RoutineHandle materialRoutine_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CollectibleSkinSpawner", [] { _collectibleSkinDataSO.reset(); }};
};

}  // namespace Kvh::Spawners
