// Loads every arena of the game's content, its placement record and its
// baked graph, and checks what the race rules rely on.
#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/arenas/ArenaBake.h"
#include "content/arenas/ArenaLayout.h"
#include "content/arenas/ArenaTemplates.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/PassableAITargetHolderBase.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ArenaElementData.h"
#include "game/gameplay/world/CollectiblePositionData.h"
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"
#include "game/gameplay/world/ColorBundles.h"
#include "game/gameplay/world/PassableBase.h"
#include "game/gameplay/world/PassableHolder.h"

using content::arenas::ArenaLayout;
using Kvh::Entity::Environment::ArenaElementData;
using Kvh::Entity::Environment::CollectiblePositionData;

namespace {

// Runners the rules need: two are taken out at the start, and the first area
// reached closes after four arrivals.
constexpr int kRunners = 6;
constexpr int kBlocksEachStage = 20;

// The round trip through to_string rejects "007", which parses to 7 but prints as "7". Such a name
// would break the graph lookup, since the spawner's cache path uses the printed integer. A minus
// sign passes; spaces, a plus sign, trailing characters and values too large for an int don't.
bool IsDecimal(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::to_string(v) == s;
}

// Duplicates are kept so that the list test can find them. The function also supplies the test
// parameters, which GoogleTest asks for before any test body runs, so the three lists must be
// readable without a World or RegisterAll.
std::vector<std::string> ListedArenas() {
  std::vector<std::string> all;
  for (auto list : {content::arenas::NormalArenas(), content::arenas::EventArenas(), content::arenas::SnowArenas()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Runs once for each listed arena. The world is a member, so it exists with the content folder set
// by the time SetUp registers the templates.
struct ContentCheck : ::testing::TestWithParam<std::string> {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override { content::RegisterAll(); }

  // A file that isn't there gives a null value, which fails the caller's comparison instead of
  // ending the test; malformed JSON throws.
  static nlohmann::json ReadJson(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  // Is `p` on the top of a stage area's floor (within its edges)?
  static bool OnFloor(const ArenaLayout& layout, int area, glm::vec3 p) {
    // at() throws on an index outside the layout, so callers check stage numbers from a record
    // before passing them on.
    const auto& a = layout.areas.at(static_cast<size_t>(area));
    const glm::vec3 c = layout.position + glm::vec3(0.f, a.height, a.z);
    // The edge is drawn in by 0.5 on each side: on a floor 10 wide, x may differ from the centre
    // by at most 4.5. The tight height limit also rejects a point that lies over the area but
    // above or below its floor.
    return std::abs(p.y - c.y) < 1e-3f && std::abs(p.x - c.x) <= a.width * 0.5f - 0.5f &&
           std::abs(p.z - c.z) <= a.depth * 0.5f - 0.5f;
  }
};

}  // namespace

TEST(ArenaLists, EveryTwentySevenLevelCycleAndTheSnowRacesAreCoveredByDecimalNames) {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  content::RegisterAll();
  // Nine normal arenas cover the 27-level cycle (level mod count, 3 levels a theme).
  EXPECT_GE(content::arenas::NormalArenas().size(), 9u);
  EXPECT_GE(content::arenas::EventArenas().size(), 1u);
  EXPECT_GE(content::arenas::SnowArenas().size(), 2u);
  std::set<std::string> seen;
  for (const auto& name : ListedArenas()) {
    EXPECT_TRUE(IsDecimal(name)) << name;
    // The set spans all three lists, so a name shared by the normal and the snow list fails too.
    // It is then used the other way round, to find layouts that no list mentions.
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    EXPECT_TRUE(engine::Template::Exists(content::arenas::kArenaTemplateFolder + name)) << name;
  }
  // Every layout is listed somewhere (nothing baked for nothing).
  for (const auto& name : content::arenas::ArenaNames()) EXPECT_TRUE(seen.count(name)) << name;
}

TEST(ArenaLists, EveryColourSetHasARecordForEachRunner) {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  const auto sets = engine::Resources::List("Bundles/ColorBundles");
  ASSERT_FALSE(sets.empty());
  for (const auto& file : sets) {
    // The listing gives file names, while Load takes the path without its extension, so the name
    // is cut at its first dot.
    const std::string stem = file.substr(0, file.find('.'));
    auto set = engine::Resources::Load<Kvh::CharacterBundles::ColorBundles>("Bundles/ColorBundles/" + stem);
    ASSERT_TRUE(set) << stem;
    EXPECT_GE(set->atlasMaps.size(), static_cast<size_t>(kRunners)) << stem;
  }
}

TEST_P(ContentCheck, LayoutSpotsAndRecordAreBakedAndFitTheRules) {
  const std::string name = GetParam();
  auto layout = content::arenas::LoadLayout(name);
  ASSERT_TRUE(layout);
  // Fatal, because the loops below index areas 0 to 2 directly.
  ASSERT_EQ(layout->areas.size(), 3u) << "three stages: areas close at 4, then 2 arrivals";

  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("area " + std::to_string(i));
    const auto& a = layout->areas[static_cast<size_t>(i)];
    const std::string spotPath = "CollectiblePositionDatas/" + ArenaLayout::AreaName(name, i);
    auto spots = engine::Resources::Load<CollectiblePositionData>(spotPath);
    ASSERT_TRUE(spots) << spotPath;
    const size_t n = spots->positions.size();
    // Spots are never reused: stage 0 fills every runner, later stages each arrival.
    EXPECT_GE(n, static_cast<size_t>((i == 0 ? kRunners : 4) * a.countForEachPlayer));
    // The spots must split into equal groups with none empty: 32 spots in 4 groups give 8 each,
    // while 30 would leave 2 over.
    EXPECT_GE(n, static_cast<size_t>(a.spotGroups));
    EXPECT_EQ(n % static_cast<size_t>(a.spotGroups), 0u);
    // Spots are stored relative to the centre of their area's floor, so that centre is added back
    // before the check.
    const glm::vec3 origin = layout->position + glm::vec3(0.f, a.height, a.z);
    for (const auto& p : spots->positions) EXPECT_TRUE(OnFloor(*layout, i, origin + p)) << p.x << ", " << p.z;
    // Baked from the layout as it is now.
    EXPECT_EQ(ReadJson(spotPath + ".json"), content::arenas::bake::SpotData(*layout, i)) << "rerun bake_graphs";
  }

  auto record = engine::Resources::Load<ArenaElementData>("ArenaData/" + name);
  ASSERT_TRUE(record);
  // Compares the file's raw JSON with a record generated now from the layout, so a layout edited
  // without a new bake fails here even if the old record still loads.
  EXPECT_EQ(ReadJson("ArenaData/" + name + ".json"), content::arenas::bake::PlacementRecord(*layout))
      << "rerun bake_graphs";
  ASSERT_GE(record->characters.size(), static_cast<size_t>(kRunners));
  // Runners all start on the first area; the graph test below uses the same positions as starting
  // points.
  for (const auto& c : record->characters) EXPECT_TRUE(OnFloor(*layout, 0, c.position));
  for (const auto& g : record->multipliers) {
    // The range is asserted first because OnFloor would throw on a stage of 3, and a negative one
    // would turn into a huge index.
    ASSERT_GE(g.multipliersStages, 0);
    ASSERT_LT(g.multipliersStages, 3);
    EXPECT_TRUE(OnFloor(*layout, g.multipliersStages, g.position));
  }
  // A button record carries no stage number, so it is enough that it stands on one of the three
  // floors.
  for (const auto& b : record->pushableButtons) {
    bool onSome = false;
    for (int i = 0; i < 3; ++i) onSome = onSome || OnFloor(*layout, i, b.position);
    EXPECT_TRUE(onSome);
  }
  // Compared without tolerance: the end stage must sit exactly at the far edge of the last area.
  EXPECT_EQ(record->endStage.position, layout->FarEdge(2, 0.f));

  std::set<std::string> kinds;
  for (const auto& p : layout->passables) kinds.insert(ArenaLayout::KindName(p.kind));
  EXPECT_TRUE(kinds.count("stair"));
  // Three areas leave two gaps, numbered by the area a passable starts from. A ramp or other kind
  // alone doesn't satisfy a gap.
  for (int gap = 0; gap < 2; ++gap)
    EXPECT_TRUE(std::any_of(layout->passables.begin(), layout->passables.end(),
                            [&](const auto& p) { return p.from == gap && p.kind == ArenaLayout::Kind::Stair; }))
        << "every gap has a stair, whatever else it has";
}

TEST_P(ContentCheck, PlacedArenaHasItsAreasInOrderAndEveryPassableLeadsToOne) {
  const std::string name = GetParam();
  // The name is captured by value because the builder runs later, when the scene is loaded.
  engine::SceneManager::RegisterScene(98, "Check", [name](engine::Scene) {
    engine::Instantiate(engine::Template::Find(content::arenas::kArenaTemplateFolder + name));
  });
  engine::SceneManager::LoadScene(98);
  world.Step(3);
  auto* arena = engine::FindObjectOfType<Arena>();
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->gameObject()->name(), name);

  // The holders are static and indexed by stage below, so their number is asserted before any of
  // them is used.
  ASSERT_EQ(Arena::_holders.size(), 3u);
  engine::Transform* stages = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto* area = dynamic_cast<Kvh::Entity::Environment::CollectibleSpawnAreaBase*>(Arena::_holders[i].get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->StageIndex(), i);
    // Room shrinks by two a stage: 6, 4, then 2, which starts with all of kRunners.
    EXPECT_EQ(area->maxPlayerCount(), 2 * (3 - i));
    EXPECT_TRUE(area->CollectiblePositions.has_value()) << area->gameObject()->name();
    EXPECT_NE(area->GetComponent<Kvh::Entity::Passables::PassableHolder>(), nullptr);
    // The first area sets the parent that the others are compared with; the child count after the
    // loop then rules out any extra sibling.
    if (!stages) stages = area->transform()->parent();
    EXPECT_EQ(area->transform()->parent(), stages) << "areas are the only children of one parent";
  }
  EXPECT_EQ(stages->childCount(), 3);

  int passables = 0;
  for (auto* p : arena->GetComponentsInChildren<Kvh::Entity::Passables::PassableBase>()) {
    ++passables;
    SCOPED_TRACE(p->gameObject()->name());
    // The end stair stands at the scene root, so no passable found below the arena may be marked
    // as one.
    ASSERT_FALSE(p->endstageBridge);
    auto* target = p->_area();
    ASSERT_NE(target, nullptr) << "every passable leads to an area";
    // A passable on stage 0 with a pass amount of 1 has to lead to the area of stage 1; a longer
    // one may skip a stage.
    EXPECT_EQ(target->StageIndex(), p->StageIndex() + p->StagePassAmount());
    EXPECT_TRUE(p->inRef) << "the catch-up puts an AI at the entry";
  }
  EXPECT_GE(passables, 4);

  // The record's runners are placed under the runners' root, the player first.
  auto* root = arena->GetComponentInChildren<Kvh::Controllers::Playables::AIHackHandler>(true);
  ASSERT_NE(root, nullptr);
  // This count is exact, whereas the check of the record only asks for at least six characters.
  EXPECT_EQ(root->transform()->childCount(), kRunners);
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->tag, "Player");

  // The last area's floor offers the AI the end stair, which the arena
  // places at the scene root, out of the area's own children.
  world.StepSeconds(0.2f);
  auto* lastArea = dynamic_cast<engine::Component*>(Arena::_holders[2].get());
  ASSERT_NE(lastArea, nullptr);
  auto* floor = lastArea->GetComponentInChildren<Kvh::DataHolders::PassableAITargetHolderBase>();
  ASSERT_NE(floor, nullptr);
  bool offersEndStair = false;
  // The targets are held through an interface, so each is cast to a component first and its object
  // is then searched for a passable. Entries that yield none are passed over; one end stair is
  // enough.
  for (const auto& t : floor->passables) {
    auto* c = dynamic_cast<engine::Component*>(t.get());
    auto* bridge = c ? c->GetComponent<Kvh::Entity::Passables::PassableBase>() : nullptr;
    offersEndStair = offersEndStair || (bridge && bridge->endstageBridge);
  }
  EXPECT_TRUE(offersEndStair);
}

// Uses the baked file itself rather than a fresh scan, so a stale or broken bake shows up as a
// path that can't be found or ends early.
TEST_P(ContentCheck, BakedGraphReachesTheEndStageFromEveryStart) {
  const std::string name = GetParam();
  auto layout = content::arenas::LoadLayout(name);
  auto record = engine::Resources::Load<ArenaElementData>("ArenaData/" + name);
  ASSERT_TRUE(layout && record);
  auto bytes = engine::Resources::LoadText("GraphCaches/" + name + ".bytes");
  ASSERT_TRUE(bytes) << "rerun bake_graphs";
  engine::NavGraph graph;
  std::string error;
  ASSERT_TRUE(graph.Deserialize(*bytes, &error)) << error;
  // The end stage sits on the rim of the last area, so the goal is moved 1 back along z to lie on
  // the floor.
  const glm::vec3 finish = record->endStage.position + glm::vec3(0.f, 0.f, -1.f);
  for (const auto& c : record->characters) {
    std::vector<glm::vec3> waypoints;
    ASSERT_TRUE(graph.FindPath(c.position, finish, waypoints, &error)) << error;
    ASSERT_FALSE(waypoints.empty());
    // A path can be returned and still end early, so its last waypoint is measured against the
    // goal.
    EXPECT_LT(glm::distance(waypoints.back(), finish), 0.6f) << "the path stops short of the last stage";
  }
  for (int i = 0; i < 3; ++i) {
    const auto& a = layout->areas[static_cast<size_t>(i)];
    auto spots = engine::Resources::Load<CollectiblePositionData>("CollectiblePositionDatas/" + ArenaLayout::AreaName(name, i));
    ASSERT_TRUE(spots);
    for (const auto& p : spots->positions) {
      glm::vec3 on;
      // This local name hides the fixture's world; here it is the spot's position in world space.
      const glm::vec3 world = layout->position + glm::vec3(0.f, a.height, a.z) + p;
      // GetNearest alone would accept a spot beside the graph by snapping it, so the distance is
      // limited as well.
      EXPECT_TRUE(graph.GetNearest(world, on) && glm::distance(on, world) < 0.6f) << "spot off the graph: area " << i << " at " << world.x << ", " << world.y << ", " << world.z;
    }
  }
}

// GoogleTest needs unique test names made of letters, digits and underscores, so arena "12"
// becomes "Arena12". A duplicate in the lists, or a name with a minus sign, would already fail at
// registration.
INSTANTIATE_TEST_SUITE_P(Arenas, ContentCheck, ::testing::ValuesIn(ListedArenas()),
                         [](const auto& info) { return "Arena" + info.param; });
