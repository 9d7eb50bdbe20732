#include "game/localization/TextMaterialPresetLoader.h"

#include "engine/core/GameObject.h"
#include "game/localization/TextMaterialPresetManager.h"

void TextMaterialPresetLoader::Awake() {
  if (!_text) _text = GetComponent<engine::Text>();
}

void TextMaterialPresetLoader::SetMaterial() {
  if (!_text) _text = GetComponent<engine::Text>();
  if (!_text) return;
  if (DefaultMaterial) {
    _text->fontSharedMaterial = DefaultMaterial;
    return;
  }
  // A slot the preset lacks leaves the material as it is.
  if (auto m = TextMaterialPresetManager::GetMaterial(MaterialIndex)) _text->fontSharedMaterial = m;
}
