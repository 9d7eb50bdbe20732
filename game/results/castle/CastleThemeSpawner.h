#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/results/castle/CastleSpawnDataSO.h"

namespace engine {
class GameObject;
}

// Places the environment of the selected block skin's castle theme at a
// level's end stage.
class CastleThemeSpawner : public engine::Behaviour {
 public:
  // Developer override of the environment theme; -1 = none.
  static constexpr const char* kDevThemeKey = "DevCastleTheme";
  static constexpr const char* kDefaultEnvironment = "Castle/Themes/ThemeHighway_1";

  glm::vec3 spawnPos{0.f};
  int collectibleIndex = 0;
  engine::Ref<engine::GameObject> castle;
  CastleTheme theme = CastleTheme::None;
  std::shared_ptr<CastleSpawnDataSO> data;

  // Follows the selected block skin: a new theme swaps the environment.
  void DisableVisuals();

  // The environment template of a theme.
  static std::string EnvironmentPath(CastleTheme theme);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Spawn();
  bool subscribed_ = false;
};
