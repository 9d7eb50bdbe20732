/*
 * While enabled, follows locale changes and font loads and assigns the resulting font to one text.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/localization/Locale.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Text.h"
#include "game/localization/TextMaterialPresetLoader.h"

// Puts the language's font on its text, and its material preset after it.
class FontLoader : public engine::Behaviour {
 public:
  // GetFont clamps this, and a load leaves one font in the list, so 0 and 3 then give the same
  // font.
  int fontIndex = 0;
  engine::Ref<engine::Text> _text;
  // Set by SetFont; WaitForFont reads it to avoid a second assignment.
  bool isAlreadyAssigned = false;
  engine::Ref<TextMaterialPresetLoader> _materialLoader;

  int FontIndex() const { return fontIndex; }
  void SetFont(const std::shared_ptr<engine::FontAsset>& font);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForFont();
  void OnLocaleChanged(const engine::Locale& locale);
  void Apply();
  engine::EventToken loadedToken_;
  bool subscribed_ = false;
};
