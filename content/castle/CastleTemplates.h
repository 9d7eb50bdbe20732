#pragma once
#include <array>

namespace engine {
class Transform;
}

namespace content::castle {

inline constexpr const char* kCastle = "Castle/ThemeCastles/LP_Castle";
inline constexpr const char* kCastleFortress = "Castle/ThemeCastles/LP_Castle_Fortress";
inline constexpr const char* kCastleCanyon = "Castle/ThemeCastles/LP_Castle_Canyon";
inline constexpr const char* kCastleVolcano = "Castle/ThemeCastles/LP_Castle_Volcano";
// Where the castle materials are found by address.
inline constexpr const char* kMaterialAddress = "Assets/Materials/AtlasMaterials/";
// Block skins and their castles.
inline constexpr int kCastleCount = 8;

// The castle templates, the piece meshes and the materials castles load by
// address.
void RegisterCastleTemplates();

// The castle area at an end stage, placed once the SDK is ready: its portal
// at the stair's foot, the castles beyond the track's end.
void AddCastleEndStage(engine::Transform* endStage, float stairTop, float stairLength);

}  // namespace content::castle
