/*
 * Holds two offsets and writes one of them to the text, chosen by the locale's name.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/localization/Locale.h"
#include "engine/ui/Text.h"

// Arabic letters sit higher: the text's top margin follows the language.
class ArabicVerticalPositionCorrector : public engine::Behaviour {
 public:
  // Goes to margin.y, which is the top margin, despite the name.
  float _arabicBottomOffset = 50.f;
  // Overwrites the text's authored top margin in the other languages.
  float _defaultBottomOffset = 0.f;
  engine::Ref<engine::Text> _textComponent;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLocaleChanged(const engine::Locale& locale) { UpdateMargin(locale.name); }
  void UpdateMargin(const std::string& localeName);
};
