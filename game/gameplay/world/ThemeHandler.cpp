/*
 * Start asks DecorationPath for a template path, looks the template up and places an instance
 * under this transform. DecorationPath joins the folder, the arena name and the number from
 * MapTheme. A theme without a number gives an empty path, which ends Start early.
 */
#include "game/gameplay/world/ThemeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/ArenaElementSpawner.h"

namespace Kvh::Entity::Environment {

using Kvh::Save::SaveSystem;

std::optional<int> ThemeHandler::MapTheme(int theme) {
  if (theme >= 0 && theme <= 5) return theme;
  // Themes 6 and 7 share folder 1 and theme 8 shares folder 5, so theme 7 gives a path ending in
  // "/1".
  if (theme == 6 || theme == 7) return 1;
  if (theme == 8) return 5;
  return std::nullopt;
}

std::string ThemeHandler::DecorationPath() const {
  // A set target level decides the theme; without one the current theme is used.
  const auto& target = Kvh::Core::GameManager::TargetLevelIndex;
  const int theme = target ? SaveSystem::CurrentThemeIndexUpToDesiredLevel(*target) : SaveSystem::CurrentThemeIndex();
  const auto mapped = MapTheme(theme);
  if (!mapped) {
    engine::Log::Error("There is No Theme For Index: " + std::to_string(theme));
    return {};
  }
  const std::string root = ArenaElementSpawner::DataName(transform()->root()->gameObject()->name());
  return kFolder + root + "/" + std::to_string(*mapped);
}

void ThemeHandler::Start() {
  const std::string path = DecorationPath();
  if (path.empty()) return;
  // A theme without decoration for this arena is simply left bare.
  const engine::Template decoration = engine::Template::Find(path);
  if (!decoration) return;
  if (engine::GameObject* go = engine::Instantiate(decoration, transform())) {
    // Resets the local pose so the decoration lines up exactly with this transform.
    go->transform()->SetLocalPosition(glm::vec3(0.f));
    go->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    go->transform()->SetLocalScale(glm::vec3(1.f));
  }
}

}  // namespace Kvh::Entity::Environment
