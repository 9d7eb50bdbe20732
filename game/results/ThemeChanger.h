#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

// Developer tool: forces the castle environment theme ("DevCastleTheme").
class ThemeChanger : public engine::Behaviour {
 public:
  engine::Ref<engine::InputField> field;

  // Text that is not a whole number leaves the override as it was.
  void ChangeTheme();
};
