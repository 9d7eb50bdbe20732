/*
 * Start changes the text's alignment only if the selected locale is named "Arabic (ar)"; a later
 * language change is not followed.
 */
#include "game/localization/ArabicRightSide.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

void ArabicRightSide::Start() {
  const engine::Locale* l = engine::Localization::SelectedLocale();
  if (!l || l->name != "Arabic (ar)") return;
  if (auto* text = GetComponent<engine::Text>()) text->alignment = engine::TextAlignment::MidlineGeoAligned;
}
