#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::scenes {

// The rolling themes' data: one name per theme, in theme order.
inline constexpr const char* kRollingThemes = "Rolling/RollingThemes";
std::vector<std::string> RollingThemeNames();

// The snow and rolling-theme parts of a level scene: the theme loader, the
// theme choice on the pre-bonus and start screens, the next-theme offer on
// the win panel and the snow play-again on the end screen.
void AddSnowScreens(engine::Transform* uiRoot);

// A snow arena's stages and bridges take the chosen rolling theme.
void DressSnowArena(engine::GameObject* arena);

// A runner's snow ball takes the chosen theme's snowball material.
void AddSnowBallTheme(engine::GameObject* ballModel);

}  // namespace content::scenes
