#pragma once

namespace engine {
class Transform;
}

namespace content::scenes {

inline constexpr const char* kCastleAreaTemplate = "Castle/AllCastlePortalSmall_Theme";
inline constexpr const char* kCastleMapRunner = "Runners/CastleMapPlayer";
inline constexpr int kCastleMapSceneIndex = 11;

// The castle area (portal, castle spawner, theme spawner),
// the theme environments, the trophies, the castle map's runner and the
// castle map scene.
void RegisterCastleScenes();

// The level scene's one-time castle recount, before any castle area.
void AddCastleRecount();

// The start screen's button to the castle map.
void AddCastleMapButton(engine::Transform* startCanvas);

// The game canvas's offer of the next character skin, hidden until asked.
void AddThemeSkinOffer(engine::Transform* gameCanvas);

}  // namespace content::scenes
