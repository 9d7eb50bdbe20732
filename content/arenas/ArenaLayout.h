#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/DataAsset.h"

namespace content::arenas {

// The designed shape of one arena, read from "ArenaVariants/Main/<name>": a
// row of stage areas along +z, the passables between them and where the
// stage elements go. The arena template, its spot data, its placement record
// and its baked graph are all made from it.
struct ArenaLayout : engine::DataAsset {
  static constexpr const char* kFolder = "ArenaVariants/Main";

  // One stage area: a floor whose top is at `height`, centred on (0, z).
  struct Area {
    float z = 0.f;
    float height = 0.f;
    float width = 20.f;
    float depth = 16.f;
    // Block spots: a grid of columns x rows over the floor.
    int spotColumns = 10;
    int spotRows = 8;
    int countForEachPlayer = 20;
    int spotGroups = 1;
  };

  enum class Kind { Stair, Ladder, Lift, Slide, Trampoline };

  // A passable leaving area `from` at x across the gap to the next area.
  struct Passable {
    Kind kind = Kind::Stair;
    int from = 0;
    float x = 0.f;
    int steps = 18;      // stairs only
    float width = 3.f;   // stairs only
  };

  // A gate or floor button on a stage: at x, a fraction `at` of the floor's
  // depth from its near edge.
  struct Element {
    int stage = 0;
    float x = 0.f;
    float at = 0.5f;
  };

  glm::vec3 position{0.f};       // where the template is authored
  glm::vec3 spawnPosition{0.f};  // where the arena is placed
  std::vector<Area> areas;
  std::vector<Passable> passables;
  std::vector<Element> gates;
  std::vector<Element> buttons;
  // Runners on stage 0: entry 0 is the player.
  int runners = 6;

  void FromJson(const engine::JsonReader& r) override;

  static const char* KindName(Kind k);
  // Object name of stage area i of arena `arena` (also its spot data's name).
  static std::string AreaName(const std::string& arena, int i);
  // World point on area i's floor (arena at its authored position).
  glm::vec3 FloorPoint(int area, float x, float at) const;
  // The far edge of area i and the near edge of area i + 1, at x.
  glm::vec3 FarEdge(int area, float x) const;
  glm::vec3 NearEdge(int area, float x) const;
};

}  // namespace content::arenas
