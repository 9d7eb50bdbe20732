#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// Loader of the rolling-theme assets (persistent singleton, live only in the
// rolling variants 1 and 3): the active theme's stage, snowball and bridge
// assets, and one picture per theme for the theme panels. Readers cope with
// results that are not loaded yet (null).
class RollingAssetLoader : public engine::Behaviour {
 public:
  static constexpr int kThemeCount = 11;

  static inline engine::Ref<RollingAssetLoader> Instance;

  // Indexed by theme.
  std::vector<engine::AssetReference> stagesMaterialsA;
  std::vector<engine::AssetReference> stagesMaterialsB;
  std::vector<engine::AssetReference> stagesMaterialsC;
  std::vector<engine::AssetReference> snowballMaterials;
  std::vector<engine::AssetReference> textures;
  std::vector<engine::AssetReference> rollingUi;

  std::shared_ptr<engine::Material> LoadedStagesMaterialsA;
  std::shared_ptr<engine::Material> LoadedStagesMaterialsB;
  std::shared_ptr<engine::Material> LoadedStagesMaterialsC;
  std::shared_ptr<engine::Material> LoadedSnowballMaterials;
  std::shared_ptr<engine::Texture2D> LoadedTextures;
  std::vector<std::shared_ptr<engine::Sprite>> LoadedSprites;

  int activeIndex = 0;
  engine::AssetHandle<engine::Material> _objOperation;
  engine::AssetHandle<engine::Material> _objOperation2;
  engine::AssetHandle<engine::Material> _objOperation3;
  engine::AssetHandle<engine::Material> _objOperation4;
  engine::AssetHandle<engine::Texture2D> _objOperation5;

  // Loads the five assets of `activeIndex`, releasing the previous theme's.
  // An index outside the eleven themes is refused and the current assets
  // stay; a reference missing from content is logged and skipped.
  void LoadAssets();
  void UpdateAssets(int index);
  void LoadSprites();
  // The picture of theme `index`, null when not loaded or out of range.
  std::shared_ptr<engine::Sprite> SpriteOf(int index) const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine Boot();
  void ReleaseThemeLoads();
  std::vector<engine::AssetHandle<engine::Sprite>> spriteLoads_;
  static inline const engine::RunReset reset_{"game.RollingAssetLoader", [] { Instance = engine::Ref<RollingAssetLoader>(); }};
};
