#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/localization/Locale.h"

// One row of the language list: selects its locale by full name.
class LanguageSelectorButton : public engine::Behaviour {
 public:
  std::string localeName;
  engine::Ref<engine::GameObject> selectionObj;

  static const engine::Locale* FindLocaleByName(std::string_view name);
  void SelectLocaleButtonClick();
  // The tick follows the saved "Language" string.
  void HandleSelectionObj();
};
