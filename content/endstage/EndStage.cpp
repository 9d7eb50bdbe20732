#include "content/endstage/EndStage.h"

#include <string>

#include "content/arenas/ArenaGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/EndStageHolder.h"
#include "game/results/StandingHolder.h"

namespace content::endstage {
namespace {

using namespace Kvh::Entity::Environment::LevelEnd;

engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec3 local) {
  auto* g = engine::GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(local);
  return g;
}

engine::BoxCollider* Trigger(engine::GameObject* g, glm::vec3 center, glm::vec3 size) {
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

engine::GameObject* BuildFinish(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Finish", parent);

  auto* row = Node("Cubes", root->transform(), {0.f, 0.f, 0.f});
  auto* colours = root->AddComponent<EndStageHolder>();
  auto transparent = std::make_shared<engine::Material>("CubeTransparent");
  const float stretch = kPitLength / static_cast<float>(kCubeCount - 1);
  for (int i = 0; i < kCubeCount; ++i) {
    const bool top = i + 1 == kCubeCount;
    const float depth = top ? kTopCubeDepth : stretch;
    const glm::vec3 at = top ? glm::vec3(0.f, kStairTop, kStairLength + depth * 0.5f)
                             : glm::vec3(0.f, -kPitDepth, stretch * (static_cast<float>(i) + 0.5f));
    auto* cubeObject = Node("Cube" + std::to_string(i + 1), row->transform(), at);
    // Low enough that runners climbing the stair above never reach it.
    Trigger(cubeObject, {0.f, 0.5f, 0.f}, {kStairWidth, 1.f, depth * 0.9f});
    arenas::geometry::Slab("Floor", cubeObject->transform(), glm::vec3(0.f), {kStairWidth, 1.f, depth}, "EndCube");
    auto* body = Node("Body", cubeObject->transform(), {0.f, 0.f, 0.f})->AddComponent<engine::MeshRenderer>();
    auto* glass = Node("Glass", cubeObject->transform(), {0.f, 0.f, 0.f})->AddComponent<engine::MeshRenderer>();
    Node("Label", cubeObject->transform(), {0.f, 0.2f, 0.f})->AddComponent<engine::Text>();
    auto* cube = cubeObject->AddComponent<EndCube>();
    cube->characterParent = Node("Stand", cubeObject->transform(), {0.f, 0.f, 0.f})->transform();
    cube->toTransparent = glass;
    cube->toDisable = glass;
    cube->transparentMat = transparent;
    colours->renderers.emplace_back(body);
  }

  // The podium beyond the last cube: its children are the steps, each with
  // its seat "RefPoint".
  const float podiumZ = kStairLength + kTopCubeDepth + 3.f;
  auto* podium = Node("Podium", root->transform(), {0.f, kStairTop, podiumZ});
  Trigger(podium, {0.f, 1.f, 0.f}, {6.f, 2.f, 3.f});
  const glm::vec3 places[] = {{0.f, 1.2f, 0.f}, {-2.f, 0.8f, 0.f}, {2.f, 0.4f, 0.f}};
  for (int i = 0; i < 3; ++i) {
    auto* step = Node("Place" + std::to_string(i + 1), podium->transform(), {places[i].x, 0.f, places[i].z});
    step->AddComponent<engine::MeshRenderer>();
    Node("RefPoint", step->transform(), {0.f, places[i].y, 0.f});
  }
  podium->AddComponent<StandingHolder>();
  return root;
}

engine::GameObject* BuildFallZone(engine::Transform* parent) {
  auto* zone = engine::GameObject::Create("FallZone", parent);
  zone->tag = "LevelEnd";
  Trigger(zone, {0.f, 0.f, 0.f}, {400.f, 2.f, 800.f});
  return zone;
}

}  // namespace

engine::GameObject* EndPassable(engine::Transform* parent, glm::vec3 local, float width) {
  auto* passable = Node("EndPassable", parent, local);
  Trigger(passable, {0.f, 1.f, 0.f}, {width, 2.f, 0.5f});
  passable->AddComponent<EndPassableHolder>();
  return passable;
}

void RegisterEndStageTemplates() {
  engine::Template::Register(kFinish, BuildFinish);
  engine::Template::Register(kFallZone, BuildFallZone);
}

}  // namespace content::endstage
