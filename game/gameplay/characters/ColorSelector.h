#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/gameplay/world/IColorSelector.h"

namespace Kvh::DataHolders {

// A runner's colour: each time the registry loads a colour set, the runner
// takes the entry of its position among the runners (the player, at sibling
// index 0, the selected colour) and tells its parts.
class ColorSelector : public engine::Behaviour, public IColorSelector {
 public:
  // The scene where every runner takes entry 0.
  static constexpr int kSingleColourScene = 12;

  engine::Event<std::shared_ptr<AtlasHolderSO>>& OnColorSet() override { return onColorSet_; }
  engine::Color Color() const override { return color_; }
  std::shared_ptr<AtlasHolderSO> skinSo() const override { return skinSo_; }
  std::shared_ptr<engine::Material> GetMaterial() const override { return material_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ColorHolderOnColorSet();

  engine::Event<std::shared_ptr<AtlasHolderSO>> onColorSet_;
  std::shared_ptr<AtlasHolderSO> skinSo_;
  std::shared_ptr<engine::Material> material_;
  engine::Color color_;
};

}  // namespace Kvh::DataHolders
