/*
 * Start sets the margin for the locale already selected, and the locale event updates it from then
 * on while the component is enabled.
 */
#include "game/localization/ArabicVerticalPositionCorrector.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

void ArabicVerticalPositionCorrector::Awake() { _textComponent = GetComponent<engine::Text>(); }

void ArabicVerticalPositionCorrector::Start() {
  const engine::Locale* l = engine::Localization::SelectedLocale();
  // With no locale selected, the margin stays as authored.
  if (l && _textComponent) UpdateMargin(l->name);
}

void ArabicVerticalPositionCorrector::OnEnable() {
  engine::Localization::SelectedLocaleChanged().Add(this, &ArabicVerticalPositionCorrector::OnLocaleChanged);
}

void ArabicVerticalPositionCorrector::OnDisable() {
  engine::Localization::SelectedLocaleChanged().Remove(this, &ArabicVerticalPositionCorrector::OnLocaleChanged);
}

void ArabicVerticalPositionCorrector::UpdateMargin(const std::string& localeName) {
  // Locale events arrive even on an object without a text, where there is nothing to set.
  if (!_textComponent) return;
  // The second of left, top, right, bottom.
  _textComponent->margin.y = localeName == "Arabic (ar)" ? _arabicBottomOffset : _defaultBottomOffset;
}
