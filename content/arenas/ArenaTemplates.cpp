/*
 * Turns each arena layout file into a template that builds the whole arena: floors, walls,
 * passables, cannons, the element spawner, the theme handler and the fall zone.
 * RegisterArenaContent ties a template to each layout name, and BuildArena reads the layout and
 * the active scene when it runs. The areas are made first, because walls, passables and cannons
 * find their parent or base position through the `areas` list, which shares its indexes with the
 * layout. Pieces are placed relative to their parents, so the arena moves as one with its root.
 */
#include "content/arenas/ArenaTemplates.h"

#include <algorithm>
#include <utility>

#include "content/Layers.h"
#include "content/arenas/ArenaGeometry.h"
#include "content/arenas/ArenaLayout.h"
#include "content/arenas/DuelPassage.h"
#include "content/arenas/PassableBuilders.h"
#include "content/arenas/StageElements.h"
#include "content/arenas/LastStageGroundHolder.h"
#include "content/endstage/EndStage.h"
#include "content/scenes/SnowScenes.h"
#include "content/templates/AnimationClipSet.h"
#include "content/templates/Runners.h"
#include "content/themes/Themes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/SingleGroundPassableAITargetHolder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ArenaElementSpawner.h"
#include "game/gameplay/world/CanonRotate.h"
#include "game/gameplay/world/CollectibleDistributionStartPositions.h"
#include "game/gameplay/world/GridCollectibleSpawnArea.h"
#include "game/gameplay/world/PassableHolder.h"
#include "game/gameplay/world/ThemeHandler.h"

namespace content::arenas {
namespace {

using Kind = ArenaLayout::Kind;

// A wall across an area's edge at z, with gaps at the given x ranges.
void EdgeWall(engine::Transform* ground, const std::string& name, float z, float width,
              std::vector<std::pair<float, float>> gaps) {
  // The sweep below goes from left to right and needs the gaps ordered by their start.
  std::sort(gaps.begin(), gaps.end());
  float x = -width * 0.5f;
  int piece = 0;
  auto wall = [&](float from, float to) {
    // Drops slivers and negative lengths, which come up when gaps overlap or reach past the wall's
    // end. Piece numbers count only the walls that are built.
    if (to - from < 0.05f) return;
    geometry::Wall(name + std::to_string(piece++), ground, {(from + to) * 0.5f, 0.f, z}, {to - from, 1.2f, 0.2f});
  };
  for (const auto& [from, to] : gaps) {
    // `x` is the right end of what is already covered. On a 20 wide edge a gap from -1.7 to 1.7
    // leaves walls from -10 to -1.7 and from 1.7 to 10. With gaps -2 to 2 and 1 to 4, the second
    // call has no length and is skipped, and the walk goes on from 4.
    wall(x, std::max(x, from));
    // The max keeps a gap lying inside an earlier one from moving `x` back and walling up the
    // opening.
    x = std::max(x, to);
  }
  wall(x, width * 0.5f);
}

// Cannons per stage: one per runner on the first two stages (and at least
// the four sections of a stage), two on the third, which only two runners
// reach. They stand in a row on posts above the far edge, left to right, so
// a stage's cannon k serves its section k.
void BuildCannons(engine::Transform* root, const ArenaLayout& layout, const std::vector<engine::Transform*>& areas) {
  auto* cannons = geometry::Node("Cannons", root);
  auto* positions = cannons->AddComponent<Kvh::Entity::Collectibles::CollectibleDistributionStartPositions>();
  // There are three sets of lists to fill, one per stage, so later areas get no cannons, and an
  // arena with two areas gets two rows.
  const int stages = std::min<int>(3, static_cast<int>(areas.size()));
  for (int i = 0; i < stages; ++i) {
    const auto& a = layout.areas[static_cast<size_t>(i)];
    // Usable as it is under "Cannons", since both "Stages" and "Cannons" sit at the root's origin
    // without rotation. Moving either node would break this.
    const glm::vec3 base = areas[static_cast<size_t>(i)]->localPosition();
    // The ends the sections are measured between: the edges of the spot grid.
    positions->leftPosition.push_back(geometry::Node("Left" + std::to_string(i), cannons->transform(),
                                                     base + glm::vec3(-a.width * 0.5f + 2.f, 0.f, 0.f))->transform());
    positions->rightPosition.push_back(geometry::Node("Right" + std::to_string(i), cannons->transform(),
                                                      base + glm::vec3(a.width * 0.5f - 2.f, 0.f, 0.f))->transform());
    const int count = i < 2 ? std::max(layout.runners, 4) : 2;
    auto* row = geometry::Node("Stage" + std::to_string(i), cannons->transform(),
                               base + glm::vec3(0.f, 3.f, a.depth * 0.5f + 1.f));
    for (int k = 0; k < count; ++k) {
      // Splits the width between the left and right ends into equal shares and puts each cannon in
      // the middle of its share. For width 20 and 4 cannons that is 16 across, with x at -6, -2, 2
      // and 6.
      const float x = (a.width - 4.f) * ((static_cast<float>(k) + 0.5f) / static_cast<float>(count) - 0.5f);
      auto* cannon = geometry::Node("Cannon" + std::to_string(k), row->transform(), {x, 0.f, 0.f});
      auto* rotate = cannon->AddComponent<Kvh::Entity::Collectibles::CanonRotate>();
      rotate->stage = i;
      auto* barrel = geometry::Node("Barrel", cannon->transform());
      rotate->canon = barrel->transform();
      auto* body = geometry::Mesh(barrel, "Cannon");
      rotate->_animator = barrel->AddComponent<engine::Animator>();
      rotate->_animator->SetRuntimeAnimatorController(templates::LoadAnimatorController("Animators/Cannon"));
      auto* mouth = geometry::Node("Mouth", barrel->transform(), {0.f, 0.3f, 0.6f});
      rotate->particleSystem = mouth->AddComponent<engine::ParticleSystem>();
      // The effect stays quiet until something starts it, and plays once per start.
      rotate->particleSystem->main.playOnAwake = false;
      rotate->particleSystem->main.loop = false;
      // Both lists grow together, so entry k of the refs and entry k of the renderers belong to
      // the same cannon.
      auto& refs = i == 0 ? positions->StageRef1 : i == 1 ? positions->StageRef2 : positions->StageRef3;
      auto& bodies = i == 0 ? positions->StageRenderer1 : i == 1 ? positions->StageRenderer2 : positions->StageRenderer3;
      refs.push_back(mouth);
      bodies.push_back(body);
    }
  }
}

// Areas are the only children of "Stages", so each area's sibling index is
// its stage. Passables stand under the area they leave.
engine::GameObject* BuildArena(const std::string& name, engine::Transform* parent) {
  // Looked up on each build. A missing layout is logged and gives a null object, before anything
  // is created.
  auto layout = LoadLayout(name);
  if (!layout) {
    engine::Log::Error("Arena template " + name + ": no layout at '" + std::string(ArenaLayout::kFolder) + "/" + name + "'");
    return nullptr;
  }
  // The root stands at the authored position; the spawn position is only handed to the Arena
  // component.
  auto* root = geometry::Node(name, parent, layout->position);
  root->AddComponent<Arena>()->spawnPosition = layout->spawnPosition;

  auto* stages = geometry::Node("Stages", root->transform());
  std::vector<engine::Transform*> areas;
  for (size_t i = 0; i < layout->areas.size(); ++i) {
    const auto& a = layout->areas[i];
    // The area's origin is the centre of its floor's top, so y 0 is floor level for whatever hangs
    // under it.
    auto* area = geometry::Node(ArenaLayout::AreaName(name, static_cast<int>(i)), stages->transform(),
                                {0.f, a.height, a.z});
    auto* spots = area->AddComponent<Kvh::Entity::Environment::GridCollectibleSpawnArea>();
    spots->collectibleCountForEachPlayer = a.countForEachPlayer;
    spots->maxSpawnPositionDataCount = a.spotGroups;
    area->AddComponent<Kvh::Entity::Passables::PassableHolder>();
    // Keep this node's name and depth: the edge walls look it up as "Ground", and the floor
    // reaches its area through it.
    auto* ground = geometry::Node("Ground", area->transform());
    // The floor offers the AI the passables of its area (its parent's parent);
    // the last one also the end stair.
    auto* floor = geometry::Slab("Floor", ground->transform(), glm::vec3(0.f), {a.width, 1.f, a.depth});
    if (i + 1 == layout->areas.size())
      floor->AddComponent<LastStageGroundHolder>();
    else
      floor->AddComponent<Kvh::DataHolders::SingleGroundPassableAITargetHolder>();
    // Low walls along the sides keep runners on the floor.
    for (float side : {-1.f, 1.f})
      geometry::Wall(side < 0 ? "EdgeLeft" : "EdgeRight", ground->transform(), {side * (a.width * 0.5f + 0.1f), 0.f, 0.f},
                     {0.2f, 1.2f, a.depth});
    // Pushed in layout order, so areas[i] always belongs to layout->areas[i].
    areas.push_back(area->transform());
  }
  // Walls along the far and near edges, open where a passable leaves or arrives.
  for (size_t i = 0; i < layout->areas.size(); ++i) {
    std::vector<std::pair<float, float>> leaving, arriving;
    for (const auto& p : layout->passables) {
      // Half the passable's width plus 0.2 of clearance on each side. A stair 3 wide at x 0 opens
      // -1.7 to 1.7; the other kinds count as 3 wide, as their layout width is for stairs only.
      const float half = (p.kind == Kind::Stair ? p.width : 3.f) * 0.5f + 0.2f;
      // One passable opens two walls: leaving area 1, it opens the far wall of area 1 and the near
      // wall of area 2. Area 0 has no arrivals, so its near wall stays closed.
      if (static_cast<size_t>(p.from) == i) leaving.push_back({p.x - half, p.x + half});
      if (static_cast<size_t>(p.from) + 1 == i) arriving.push_back({p.x - half, p.x + half});
    }
    // The end stage's stair leaves the last area in the middle.
    if (i + 1 == layout->areas.size())
      leaving.push_back({-endstage::kStairWidth * 0.5f - 0.2f, endstage::kStairWidth * 0.5f + 0.2f});
    const auto& a = layout->areas[i];
    engine::Transform* ground = areas[i]->Find("Ground");
    // Walls are 0.2 thick, so an offset of 0.1 puts their inner face exactly on the floor's edge
    // and takes nothing from the floor.
    EdgeWall(ground, "FarWall", a.depth * 0.5f + 0.1f, a.width, leaving);
    EdgeWall(ground, "NearWall", -a.depth * 0.5f - 0.1f, a.width, arriving);
  }

  // Passables are numbered within the area they leave: those leaving areas 0, 0 and 1 get the
  // indexes 0, 1 and 0.
  std::vector<int> counts(layout->areas.size(), 0);
  for (const auto& p : layout->passables) {
    engine::Transform* area = areas[static_cast<size_t>(p.from)];
    // The edge points include the authored position, so it is taken off together with the area's
    // own place, which leaves points in the area's space. For an area at z 0 and height 0, and a
    // next one at z 26 and height 3, both 16 deep, `from` is (x, 0, 8) and `to` is (x, 3, 18).
    const glm::vec3 origin = area->localPosition() + layout->position;
    const glm::vec3 from = layout->FarEdge(p.from, p.x) - origin;
    const glm::vec3 to = layout->NearEdge(p.from + 1, p.x) - origin;
    const int index = counts[static_cast<size_t>(p.from)]++;
    switch (p.kind) {
      case Kind::Stair: passables::Stair(area, index, from, to, p.steps, p.width); break;
      case Kind::Ladder: passables::Ladder(area, index, from, to); break;
      case Kind::Lift: passables::Lift(area, index, from, to); break;
      case Kind::Slide: passables::Slide(area, index, from, to); break;
      case Kind::Trampoline: passables::Trampoline(area, index, from, to); break;
    }
  }

  BuildCannons(root->transform(), *layout, areas);

  // Named as the arena: its placement record is "ArenaData/<name>".
  auto* elements = geometry::Node(name, root->transform());
  auto* spawner = elements->AddComponent<Kvh::Entity::Environment::ArenaElementSpawner>();
  spawner->pushableButtonTemplate = engine::Template(kPushableButton);
  spawner->endStageTemplate = engine::Template(kEndStage);
  spawner->gateTemplate = engine::Template(kGate);
  // The bonus scene's player ends on the bonus timer and may enter the duel.
  const bool bonusScene = engine::SceneManager::GetActiveScene().name() == "BonusScene";
  spawner->playerTemplate = engine::Template(bonusScene ? templates::kBonusPlayerRunner : templates::kPlayerRunner);
  if (bonusScene) AddDuelPassage(elements->transform(), name);
  spawner->aiTemplate = engine::Template(templates::kAIRunner);
  geometry::Node("Characters", elements->transform())->AddComponent<Kvh::Controllers::Playables::AIHackHandler>();

  geometry::Node("Theme", root->transform())->AddComponent<Kvh::Entity::Environment::ThemeHandler>();

  // Below the whole track, just over the sea: whoever drops into it has fallen.
  float lowest = layout->areas.front().height, first = layout->areas.front().z, last = layout->areas.back().z;
  // Heights 0, 3 and -2 put the zone at y -6, and first and last centres at z 0 and 52 put it at z
  // 26. front() and back() can be used because a layout without areas is refused when read.
  for (const auto& a : layout->areas) lowest = std::min(lowest, a.height);
  if (auto* zone = engine::Instantiate(engine::Template::Find(endstage::kFallZone), root->transform()))
    zone->transform()->SetLocalPosition({0.f, lowest - 4.f, (first + last) * 0.5f});
  // Comes last, when the other pieces already hang under the root.
  if (auto snow = SnowArenas(); std::find(snow.begin(), snow.end(), name) != snow.end()) scenes::DressSnowArena(root);
  return root;
}

}  // namespace

// The order counts: PatternInWorldSpace picks by level modulo the number of names, so with these
// nine, level 1 means "2" and level 7 means "8". Adding or moving a name changes which arenas
// match.
std::vector<std::string> NormalArenas() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9"}; }
std::vector<std::string> EventArenas() { return {"20", "21"}; }
// An arena listed here gets the snow dressing at the end of BuildArena.
std::vector<std::string> SnowArenas() { return {"30", "31"}; }

std::vector<std::string> ArenaNames() {
  std::vector<std::string> out;
  for (const auto& file : engine::Resources::List(ArenaLayout::kFolder)) {
    // Cuts the five characters of ".json", so "20.json" gives "20". The size check leaves out a
    // file that is named just ".json".
    if (file.size() > 5 && file.ends_with(".json")) out.push_back(file.substr(0, file.size() - 5));
  }
  return out;
}

std::shared_ptr<ArenaLayout> LoadLayout(const std::string& name) {
  // The name goes in without its extension, in the form ArenaNames returns. Callers have to check
  // for null.
  return engine::Resources::Load<ArenaLayout>(std::string(ArenaLayout::kFolder) + "/" + name);
}

void RegisterArenaContent() {
  // An empty folder only brings a warning; the stage elements and themes are still registered.
  const auto names = ArenaNames();
  if (names.empty()) engine::Log::Warning("No arena layouts under resources/" + std::string(ArenaLayout::kFolder));
  // The builder captures the name by value, because it may run long after this list is gone.
  for (const auto& name : names)
    engine::Template::Register(kArenaTemplateFolder + name,
                               [name](engine::Transform* parent) { return BuildArena(name, parent); });
  RegisterStageElements();
  themes::RegisterThemeTemplates();
}

}  // namespace content::arenas
