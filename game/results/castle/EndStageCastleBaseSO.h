#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/DataAsset.h"
#include "game/results/castle/CastleTheme.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

// One castle's data, "CastleSO/<index>", and the owner of its saved
// progress. Every setter writes the preference store at once, so a kill
// after the frame loses nothing.
struct EndStageCastleBaseSO : engine::DataAsset {
  static constexpr const char* kFolder = "CastleSO/";
  static constexpr const char* kIndexKey = "CastleIndex";
  static constexpr const char* kStageKey = "CastleStage";
  static constexpr const char* kCompleteKey = "CastleCompleated";
  static constexpr const char* kMaterialKey = "MaterialComlete";
  static constexpr const char* kMaterialPrefix = "Assets/Materials/AtlasMaterials/";
  static constexpr const char* kDefaultCompleteMaterial = "Assets/Materials/AtlasMaterials/Color 0.mat";

  std::string collectibleName;
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::vector<std::shared_ptr<engine::Material>> inGameMaterial;
  glm::vec3 scale{1.f};
  glm::vec3 smallCastleScale{1.f};
  glm::vec3 themeCastleScale{0.f};
  std::shared_ptr<engine::Sprite> CollectibleSprite;
  engine::AssetReference addressableMesh;
  CastleTheme isThemeCastle = CastleTheme::None;

  // Filled pieces.
  int Activeindex() const;
  void SetActiveindex(int v);
  // 0..3; 3 = complete.
  int ActiveStage() const;
  void SetActiveStage(int v);
  bool CastleCompleated() const;
  void SetCastleCompleated(bool v);
  // The completion material's address; the setter takes a material name.
  std::string CompleteMaterials() const;
  void SetCompleteMaterials(const std::string& materialName);

  // "CastleSO/<index>", or nullptr with an error naming the file.
  static std::shared_ptr<EndStageCastleBaseSO> Load(int index);
  // Every castle asset, in castle index order.
  static std::vector<std::shared_ptr<EndStageCastleBaseSO>> LoadAll();

  void FromJson(const engine::JsonReader& r) override;
};
