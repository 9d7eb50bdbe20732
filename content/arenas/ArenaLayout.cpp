/*
 * Reads an arena's layout from JSON, rejects shapes that cannot be built, and turns area-relative
 * places into points. FromJson fills the areas first, because the passables are checked against
 * their number. FloorPoint is the one place where an area's centre, height and depth become a
 * position; both edge methods go through it.
 */
#include "content/arenas/ArenaLayout.h"

#include "engine/core/JsonReader.h"

namespace content::arenas {

namespace {
ArenaLayout::Kind ParseKind(const engine::JsonReader& r) {
  const auto name = r.As<std::string>();
  // Compares against KindName, so the file's spelling is kept in one place. A new kind has to be
  // added to this list as well as to that switch.
  for (auto k : {ArenaLayout::Kind::Stair, ArenaLayout::Kind::Ladder, ArenaLayout::Kind::Lift,
                 ArenaLayout::Kind::Slide, ArenaLayout::Kind::Trampoline})
    if (name == ArenaLayout::KindName(k)) return k;
  r.Fail("unknown passable kind '" + name + "'");
}

ArenaLayout::Element ReadElement(const engine::JsonReader& r) {
  ArenaLayout::Element e;
  e.stage = r.Get<int>("stage");
  // Left out, an element lands in the middle of its floor: x 0 and half the depth.
  e.x = r.GetOr<float>("x", 0.f);
  e.at = r.GetOr<float>("at", 0.5f);
  return e;
}
}  // namespace

const char* ArenaLayout::KindName(Kind k) {
  switch (k) {
    case Kind::Stair: return "stair";
    case Kind::Ladder: return "ladder";
    case Kind::Lift: return "lift";
    case Kind::Slide: return "slide";
    case Kind::Trampoline: return "trampoline";
  }
  return "?";
}

void ArenaLayout::FromJson(const engine::JsonReader& r) {
  position = r.GetOr<glm::vec3>("position", glm::vec3(0.f));
  // Falls back to the position read just above, so the two reads must keep this order.
  spawnPosition = r.GetOr<glm::vec3>("spawnPosition", position);
  runners = r.GetOr<int>("runners", 6);
  for (const auto& a : r.Array("areas")) {
    Area area;
    area.z = a.Get<float>("z");
    area.height = a.GetOr<float>("height", 0.f);
    area.width = a.Get<float>("width");
    area.depth = a.Get<float>("depth");
    const auto spots = a.Get<glm::vec2>("spots");
    // The cast drops fractions and the check below sees the result: 10.7 columns become 10, and
    // 0.5 becomes 0 and is refused.
    area.spotColumns = static_cast<int>(spots.x);
    area.spotRows = static_cast<int>(spots.y);
    area.countForEachPlayer = a.GetOr<int>("countForEachPlayer", 20);
    area.spotGroups = a.GetOr<int>("spotGroups", 1);
    if (area.spotColumns <= 0 || area.spotRows <= 0) a.Child("spots").Fail("needs at least one spot");
    areas.push_back(area);
  }
  if (areas.empty()) r.Fail("an arena needs stage areas");
  for (const auto& p : r.Array("passables")) {
    Passable passable;
    passable.kind = ParseKind(p.Child("kind"));
    passable.from = p.Get<int>("from");
    passable.x = p.GetOr<float>("x", 0.f);
    passable.steps = p.GetOr<int>("steps", 18);
    passable.width = p.GetOr<float>("width", 3.f);
    // With three areas `from` may be 0 or 1; 2 fails because 2 + 1 reaches the count. Code that
    // uses `from + 1` as an index relies on this.
    if (passable.from < 0 || passable.from + 1 >= static_cast<int>(areas.size()))
      p.Child("from").Fail("must be an area with a next one");
    if (passable.steps < 2) p.Child("steps").Fail("a stair needs at least two steps");
    passables.push_back(passable);
  }
  for (const auto& g : r.Array("gates")) gates.push_back(ReadElement(g));
  for (const auto& b : r.Array("buttons")) buttons.push_back(ReadElement(b));
}

std::string ArenaLayout::AreaName(const std::string& arena, int i) {
  return "Arena" + arena + "-Stage" + std::to_string(i);
}

glm::vec3 ArenaLayout::FloorPoint(int area, float x, float at) const {
  const Area& a = areas.at(static_cast<size_t>(area));
  // `at` runs from 0 at the near edge to 1 at the far edge. For z 20, depth 16 and at 0.25 the
  // result is z 20 - 8 + 4 = 16, plus the authored position. An index without an area makes at()
  // throw.
  return position + glm::vec3(x, a.height, a.z - a.depth * 0.5f + at * a.depth);
}

glm::vec3 ArenaLayout::FarEdge(int area, float x) const { return FloorPoint(area, x, 1.f); }
// Takes the index of the area whose edge is wanted: for the gap after area 2, pass 2 to FarEdge
// and 3 here.
glm::vec3 ArenaLayout::NearEdge(int area, float x) const { return FloorPoint(area, x, 0.f); }

}  // namespace content::arenas
