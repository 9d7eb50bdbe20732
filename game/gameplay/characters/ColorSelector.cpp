#include "game/gameplay/characters/ColorSelector.h"

#include "engine/core/SceneManager.h"
#include "game/gameplay/world/ColorHolder.h"

namespace Kvh::DataHolders {

void ColorSelector::OnEnable() { ColorHolder::OnColorSet.Add(this, &ColorSelector::ColorHolderOnColorSet); }

void ColorSelector::OnDisable() { ColorHolder::OnColorSet.Remove(this, &ColorSelector::ColorHolderOnColorSet); }

void ColorSelector::ColorHolderOnColorSet() {
  const int index =
      engine::SceneManager::ActiveIndex() == kSingleColourScene ? 0 : transform()->GetSiblingIndex();
  auto atlas = ColorHolder::GetAtlas(index);
  // More runners than colours: this one keeps what it had (the registry logged it).
  if (!atlas) return;
  skinSo_ = atlas;
  material_ = atlas->GetMaterial();
  color_ = atlas->GetColor();
  onColorSet_(atlas);
}

}  // namespace Kvh::DataHolders
