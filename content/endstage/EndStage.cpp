/*
 * Builds the finish, the fall zone and the end passable out of plain objects, triggers and result
 * components, laid out from the constants in the header. The finish has its origin at the stair's
 * foot with +z along the track, so 20 steps of 1.2 by 0.25 put the stair's end at z 24, y 5.
 * BuildFinish fills one root with the cubes, the podium and two coloured areas, then adds the
 * animator. The finish and the fall zone are registered as templates and built on request, while
 * EndPassable is called directly and looks for a stair that must already stand under the same
 * parent.
 */
#include "content/endstage/EndStage.h"

#include <memory>
#include <string>

#include "content/arenas/ArenaGeometry.h"
#include "content/templates/AnimationClipSet.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/results/ActivatableArea.h"
#include "game/results/ActivatableLastArea.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableColorSetter.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/EndStageAnimationEventHandler.h"
#include "game/results/EndStageAreaChanger.h"
#include "game/results/EndStageHolder.h"
#include "game/results/StandingHolder.h"
#include "game/results/StandingStage.h"

namespace content::endstage {
namespace {

using namespace Kvh::Entity::Environment::LevelEnd;
using Kvh::Entity::Environment::LevelEnds::ActivatableArea;
using Kvh::Entity::Environment::LevelEnds::ActivatableLastArea;
using Kvh::Entity::Environment::LevelEnds::EndStageAreaChanger;
using Kvh::Entity::Environment::LevelEnds::StandingStage;

engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec3 local) {
  auto* g = engine::GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(local);
  return g;
}

// Centre and size are in the object's own space, so a centre at half the height puts the bottom of
// the box on the object's origin.
engine::BoxCollider* Trigger(engine::GameObject* g, glm::vec3 center, glm::vec3 size) {
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

// The caller names the kind of renderer and gets it back, so it can set the materials itself.
template <class R>
R* Visual(engine::GameObject* g, const std::string& mesh) {
  g->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create(mesh));
  return g->AddComponent<R>();
}

std::shared_ptr<engine::Material> Fading(const std::string& name) {
  auto m = engine::Material::Create(name, "Transparent");
  m->SetColor(engine::Color::white());
  return m;
}

// The cube body's mesh: blend shape i shows the figure i.
std::shared_ptr<engine::Mesh> CubeMesh() {
  auto mesh = engine::Mesh::Create("EndCube");
  // "Plain" takes index 0 so that the figures line up with their index: x1 at 1, up to x5 at 5.
  // Without it each figure would be one off.
  mesh->blendShapeNames.push_back("Plain");
  for (int i = 1; i <= kCubeCount; ++i) mesh->blendShapeNames.push_back("x" + std::to_string(i));
  return mesh;
}

void CubeRow(engine::GameObject* root) {
  auto* row = Node("Cubes", root->transform(), {0.f, 0.f, 0.f});
  auto* colours = root->AddComponent<EndStageHolder>();
  auto transparent = Fading("CubeTransparent");
  auto mesh = CubeMesh();
  // The top cube stands apart, so the pit is shared by the other four: 26 / 4 = 6.5 for each.
  const float stretch = kPitLength / static_cast<float>(kCubeCount - 1);
  for (int i = 0; i < kCubeCount; ++i) {
    const bool top = i + 1 == kCubeCount;
    // The trigger below covers nine tenths of this depth, 5.85 of 6.5 in the pit, which leaves a
    // gap of 0.65 so that neighbouring triggers don't touch.
    const float depth = top ? kTopCubeDepth : stretch;
    // The pit cubes are centred at z 3.25, 9.75, 16.25 and 22.75 at y -2 and together fill 0 to
    // 26. The top cube starts at the stair's end, with its centre at 24 + 1.5 = 25.5 and y 5, so
    // it hangs over the last two units of the pit.
    const glm::vec3 at = top ? glm::vec3(0.f, kStairTop, kStairLength + depth * 0.5f)
                             : glm::vec3(0.f, -kPitDepth, stretch * (static_cast<float>(i) + 0.5f));
    auto* cubeObject = Node("Cube" + std::to_string(i + 1), row->transform(), at);
    // Low enough that runners climbing the stair above never reach it.
    Trigger(cubeObject, {0.f, 0.5f, 0.f}, {kStairWidth, 1.f, depth * 0.9f});
    arenas::geometry::Slab("Floor", cubeObject->transform(), glm::vec3(0.f), {kStairWidth, 1.f, depth}, "EndCube");
    // The body shows the multiplier through its blend shapes, takes the row's
    // colour and the winner's, and fades out when another cube wins.
    auto* bodyObject = Node("Body", cubeObject->transform(), {0.f, 0.f, 0.f});
    auto* body = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    // One mesh object serves the whole row, so a change to the mesh itself would show on every
    // cube.
    body->sharedMesh = mesh;
    body->SetSharedMaterial(engine::Material::Create("EndCube"));
    Node("Label", cubeObject->transform(), {0.f, 0.2f, 0.f})->AddComponent<engine::Text>();
    auto* cube = cubeObject->AddComponent<EndCube>();
    cube->characterParent = Node("Stand", cubeObject->transform(), {0.f, 0.f, 0.f})->transform();
    cube->toTransparent = body;
    cube->toDisable = body;
    cube->transparentMat = transparent;
    // Added in row order: index 0 is the first pit cube and index 4 the top one.
    colours->renderers.emplace_back(body);
  }
}

// The podium beyond the last cube: its children are the steps, each with
// its seat "RefPoint".
void Podium(engine::GameObject* root) {
  auto* podium = Node("Podium", root->transform(), {0.f, kStairTop, kPodiumZ});
  // Reaches 1.5 either way from z 30, so it starts at 28.5, clear of the top cube, which ends at
  // 27.
  Trigger(podium, {0.f, 1.f, 0.f}, {6.f, 2.f, 3.f});
  // The y is the seat's height, not the step's: the steps stay level with the podium and only
  // RefPoint is raised. The first place is in the middle at 1.2, the second at x -2 and 0.8, the
  // third at x 2 and 0.4.
  const glm::vec3 places[] = {{0.f, 1.2f, 0.f}, {-2.f, 0.8f, 0.f}, {2.f, 0.4f, 0.f}};
  for (int i = 0; i < 3; ++i) {
    auto* step = Node("Place" + std::to_string(i + 1), podium->transform(), {places[i].x, 0.f, places[i].z});
    step->AddComponent<engine::MeshRenderer>();
    Node("RefPoint", step->transform(), {0.f, places[i].y, 0.f});
    step->AddComponent<StandingStage>();
  }
  // Added once the steps and their seats exist. Don't parent anything else to the podium, since
  // its children stand for the places.
  podium->AddComponent<StandingHolder>();
}

// A floor tile that lights up in the area's colour: its top material takes
// the colour, its edge glows and it pops.
void AreaTile(engine::Transform* area, const std::string& name, glm::vec3 local, glm::vec3 size) {
  auto* tile = Node(name, area, local);
  // The size is applied as a scale, so it also stretches whatever is parented to the tile, such as
  // the glow.
  tile->transform()->SetLocalScale(size);
  auto* renderer = Visual<engine::MeshRenderer>(tile, "EndAreaTile");
  // The order sets the slots: the edge is 0 and the top is 1, which is kAreaColourSlot. Swapping
  // them would send the area's colour to the edge.
  renderer->SetSharedMaterials({engine::Material::Create("EndAreaEdge"), engine::Material::Create("EndAreaTop")});
  auto* changer = tile->AddComponent<EndStageAreaChanger>();
  changer->materialIndex = kAreaColourSlot;
  auto* glow = Node("EdgeGlow", tile->transform(), {0.f, 0.f, 0.f})->AddComponent<engine::ParticleSystem>();
  // Otherwise the glow would start as soon as the tile appears, before its area is lit.
  glow->main.playOnAwake = false;
  glow->main.loop = false;
  changer->edgeGlow = glow;
  auto* pop = tile->AddComponent<engine::Animation>();
  templates::AnimationClipSet::LoadInto(*pop, kAreaClips);
  changer->anims.emplace_back(pop);
}

// A coloured area: a trigger over the floor, its tiles and its gold
// decorations in two rows along the sides.
template <class Area>
void ColouredArea(engine::GameObject* root, const std::string& name, glm::vec3 centre, glm::vec2 size,
                  int tiles) {
  auto* g = Node(name, root->transform(), centre);
  Trigger(g, {0.f, 1.f, 0.f}, {size.x, 2.f, size.y});
  auto* area = g->AddComponent<Area>();
  const float tileWidth = size.x / static_cast<float>(tiles);
  for (int i = 0; i < tiles; ++i) {
    // Tiles lie side by side across the width: the approach, 10 wide with 3 tiles, gets centres at
    // about -3.33, 0 and 3.33.
    const float x = -size.x * 0.5f + tileWidth * (static_cast<float>(i) + 0.5f);
    // Each tile is as long as the area and raised by 0.02, so its surface doesn't coincide with
    // the floor.
    AreaTile(g->transform(), "Tile" + std::to_string(i + 1), {x, 0.02f, 0.f}, {tileWidth, 1.f, size.y});
  }
  // The gold count must be even and at least 2. With 31, the last one would wrap round onto the
  // first place of the right row; with 1, the remainder below would divide by zero.
  const int perSide = kGoldsPerArea / 2;
  for (int i = 0; i < kGoldsPerArea; ++i) {
    const float side = i < perSide ? -1.f : 1.f;
    const int along = i % perSide;
    // Each gold stands in the middle of its share of the length. On the approach that is 6 / 15 =
    // 0.4, so z runs from -2.8 to 2.8, with the rows at x -4.6 and 4.6.
    const float z = -size.y * 0.5f + size.y * (static_cast<float>(along) + 0.5f) / static_cast<float>(perSide);
    auto* gold = Node("Gold" + std::to_string(i + 1), g->transform(), {side * (size.x * 0.5f - 0.4f), 0.f, z});
    Visual<engine::MeshRenderer>(gold, "Gold");
    area->golds.emplace_back(gold);
  }
}

engine::GameObject* BuildFinish(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Finish", parent);
  CubeRow(root);
  Podium(root);
  // Where the runners head for the stair, and the top around the podium.
  ColouredArea<ActivatableArea>(root, "Approach", {0.f, 0.f, -kApproachDepth * 0.5f},
                                {kApproachWidth, kApproachDepth}, 3);
  // The top area begins where the top cube ends, at 27, and runs to 44: centre 35.5, length 17.
  const float topFrom = kStairLength + kTopCubeDepth;
  ColouredArea<ActivatableLastArea>(root, "Top", {0.f, kStairTop, (topFrom + kTopEnd) * 0.5f},
                                    {kTopWidth, kTopEnd - topFrom}, 2);

  // The stage's own animation: its events shake it and let the camera go.
  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(templates::LoadAnimatorController(kFinishAnimator));
  root->AddComponent<EndStageAnimationEventHandler>();
  return root;
}

engine::GameObject* BuildFallZone(engine::Transform* parent) {
  auto* zone = engine::GameObject::Create("FallZone", parent);
  zone->tag = "LevelEnd";
  // The box is centred on the origin, so it reaches one unit above and below the height the zone
  // is placed at.
  Trigger(zone, {0.f, 0.f, 0.f}, {400.f, 2.f, 800.f});
  return zone;
}

// The end stair built beside the end passable under the same parent.
engine::Transform* EndStairBeside(engine::Transform* parent) {
  if (!parent) return nullptr;
  // Only direct children are looked at, and the first bridge marked endstageBridge wins. Without
  // one the result is null, as it is for a null parent.
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    if (auto* bridge = child->GetComponent<Kvh::Entity::Passables::PassableBridge>(); bridge && bridge->endstageBridge)
      return child;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* EndPassable(engine::Transform* parent, glm::vec3 local, float width) {
  auto* passable = Node("EndPassable", parent, local);
  Trigger(passable, {0.f, 1.f, 0.f}, {width, 2.f, 0.5f});
  passable->AddComponent<EndPassableHolder>();
  // The arch over the stair's foot fades as the first runner passes, and the
  // stair takes that runner's colour.
  auto* arch = Visual<engine::MeshRenderer>(Node("Arch", passable->transform(), {0.f, 0.f, 0.f}), "EndArch");
  arch->SetSharedMaterial(engine::Material::Create("EndArch"));
  auto* tint = passable->AddComponent<EndPassableColorSetter>();
  // Looked up once, here: a stair added to the parent later is not picked up and the root stays
  // null.
  tint->endPassableRoot = EndStairBeside(parent);
  tint->_renderer.push_back({arch, Fading("EndArchFade")});
  return passable;
}

void RegisterEndStageTemplates() {
  engine::Template::Register(kFinish, BuildFinish);
  engine::Template::Register(kFallZone, BuildFallZone);
}

}  // namespace content::endstage
