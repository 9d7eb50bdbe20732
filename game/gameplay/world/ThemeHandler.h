#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Kvh::Entity::Environment {

// Adds the theme's decoration of the arena it sits in when it first runs.
class ThemeHandler : public engine::Behaviour {
 public:
  static constexpr const char* kFolder = "StageThemes/";

  // Theme 0..8 to its decoration folder number (0..5); none for anything else.
  static std::optional<int> MapTheme(int theme);
  // "StageThemes/<root name up to '('>/<mapped theme>", or empty.
  std::string DecorationPath() const;

 protected:
  void Start() override;
};

}  // namespace Kvh::Entity::Environment
