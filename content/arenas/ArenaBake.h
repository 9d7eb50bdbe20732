#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace content::arenas {

struct ArenaLayout;

// What is made from an arena's layout ahead of time, by tools/bake_graphs:
// the block spots of each area, the placement record and the path graph.
namespace bake {

// Block spots of area `area`, in the area's space: a grid of the layout's
// columns x rows over the floor, clear of the edges and of the start line.
std::vector<glm::vec3> Spots(const ArenaLayout& layout, int area);
// "CollectiblePositionDatas/<area name>" contents.
nlohmann::json SpotData(const ArenaLayout& layout, int area);
// The stored-pattern spots of area i ("CollectiblePositionDatas/Patern/"):
// the same spots with a rotation each, in world space when `worldSpace`.
nlohmann::json PatternData(const ArenaLayout& layout, int area, bool worldSpace);
// Whether the game reads this arena's patterns as world positions.
bool PatternInWorldSpace(const std::string& arena);
// "ArenaData/<name>" contents: the runners on stage 0 (the player first),
// gates with their stages, floor buttons, and the end stage at the last
// area's far edge.
nlohmann::json PlacementRecord(const ArenaLayout& layout);

// Builds arena `name` in a bake scene (the active scene is replaced), lets
// it settle, scans it with the level scenes' path-graph settings and
// returns the graph's bytes; empty (logged) when the scan fails. Needs a
// running engine with the content registered and the spots and record of
// the arena on disk.
std::vector<uint8_t> Graph(const std::string& name);

// The text a baked JSON file is written as.
std::string Text(const nlohmann::json& j);

}  // namespace bake
}  // namespace content::arenas
