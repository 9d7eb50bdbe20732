/*
 * Refresh has each assigned button update its selection mark, on enabling and on locale changes.
 */
#include "game/localization/LanguageSelectionMain.h"

#include "engine/localization/Localization.h"

void LanguageSelectionMain::Awake() {
  if (scroll) scroll->SetSize(0.f);
  // Held until OnDestroy rather than OnDisable, so a hidden list still hears locale changes.
  engine::Localization::SelectedLocaleChanged().Add(this, &LanguageSelectionMain::CheckButtons);
}

void LanguageSelectionMain::OnDestroy() {
  engine::Localization::SelectedLocaleChanged().Remove(this, &LanguageSelectionMain::CheckButtons);
}

void LanguageSelectionMain::OnEnable() { Refresh(); }

void LanguageSelectionMain::CheckButtons(const engine::Locale&) { Refresh(); }

void LanguageSelectionMain::Refresh() {
  for (auto& b : buttons)
    if (b) b->HandleSelectionObj();
}
