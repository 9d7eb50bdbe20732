#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/IColorChanger.h"
#include "game/results/IEndCube.h"

namespace engine {
class Material;
class Renderer;
class SkinnedMeshRenderer;
class Text;
class Transform;
}  // namespace engine

namespace Kvh::Entity::Environment::LevelEnd {

// One multiplier cube of the end stairs: labelled "x<n>" by its place in the
// row; when the player touches another cube it fades out.
class EndCube : public engine::Behaviour, public IEndCube, public Utility::IColorChanger {
 public:
  engine::Ref<engine::Transform> characterParent;
  std::vector<engine::Ref<engine::Text>> multiplierTexts;
  engine::Ref<engine::SkinnedMeshRenderer> r;
  engine::Ref<engine::Renderer> toTransparent;
  engine::Ref<engine::Renderer> toDisable;
  std::shared_ptr<engine::Material> transparentMat;

  int Index() const override { return index_; }
  engine::Transform* CharacterParent() const override { return characterParent.get(); }
  void ChangeColor(engine::Color c) override;
  // Hides toDisable and empties the labels.
  void Disable();

  static constexpr float kFadeSeconds = 0.3f;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTouchEndCube(IEndCube* cube);
  int index_ = 0;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
