#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

// Puts a slot of the language's preset, or a fixed material, on its text.
class TextMaterialPresetLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _text;
  int MaterialIndex = 0;
  std::shared_ptr<engine::Material> DefaultMaterial;

  void UpdateMaterial() { SetMaterial(); }

 protected:
  void Awake() override;
  void OnEnable() override { SetMaterial(); }

 private:
  void SetMaterial();
};
