/*
 * Groups the language buttons so that one call refreshes them all when the list opens or the
 * locale changes.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/localization/Locale.h"
#include "engine/ui/Scrollbar.h"
#include "game/localization/LanguageSelectorButton.h"

// The language list inside the settings screen.
class LanguageSelectionMain : public engine::Behaviour {
 public:
  // Empty references are skipped.
  std::vector<engine::Ref<LanguageSelectorButton>> buttons;
  // Optional; Awake sets its size to zero when present.
  engine::Ref<engine::Scrollbar> scroll;

  void CheckButtons(const engine::Locale& locale);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Refresh();
};
