/*
 * Builds the bridge, ladder, lift and slide that runners pass, as trees of game objects put
 * together in code. Registration gives the template system one builder per key; a builder creates
 * a root under the given parent, puts the passable component on it and hangs paths, triggers and
 * solid colliders below. The bridge and ladder share AddStep for their rows of collectible
 * placers, while the ladder, lift and slide share AddPath. Parts refer to each other by pointers
 * set during the build, all within one tree.
 */
#include "content/templates/Passables.h"

#include <string>

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/LadderBlocker.h"
#include "game/gameplay/world/LadderCollectiblePlacer.h"
#include "game/gameplay/world/LadderPassableTrigger.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassablePath.h"
#include "game/gameplay/world/PassableTrigger.h"

namespace content::templates {
namespace {

using Kvh::Entity::Collectibles::Placers::CollectiblePlacer;
using Kvh::Entity::Passables::PassableTrigger;

// The last step stands at z 1 + 5 = 6, clear of the pass trigger that starts at z 7.1. A seventh
// would stand at z 7 with its blocker inside that trigger, so a longer bridge needs its walkway,
// trigger and gate moved too.
constexpr int kBridgeSteps = 6;
constexpr int kLadderRungs = 5;
// Sets both the path's end and the exit's height, but not the rungs: they are one unit apart from
// y 1.5, so the fifth is at 5.5 and its blocker starts at 6, level with the path's end.
constexpr float kLadderHeight = 6.f;

engine::BoxCollider* Box(engine::GameObject* g, glm::vec3 center, glm::vec3 size, bool trigger) {
  auto* b = g->AddComponent<engine::BoxCollider>();
  b->SetCenter(center);
  b->SetSize(size);
  b->SetIsTrigger(trigger);
  return b;
}

// One step: its trigger on the step itself, the blocker just past it and
// the reference point at its centre, facing up the bridge.
template <class Step>
Step* AddStep(engine::Transform* parent, const std::string& name, glm::vec3 localPosition, glm::quat refRotation,
              glm::vec3 triggerSize, glm::vec3 blockerOffset, glm::vec3 blockerSize) {
  auto* g = engine::GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(localPosition);
  // Step can be any component with trigger, renderer, blocker and collisionIgnoreRef members; the
  // two placers used here fit.
  auto* step = g->AddComponent<Step>();
  // Raising the centre by half the height rests the box on the step's origin: a height of 2 gives
  // a centre at 1 and a span from 0 to 2.
  step->trigger = Box(g, {0.f, triggerSize.y * 0.5f, 0.f}, triggerSize, true);
  step->renderer = g->AddComponent<engine::MeshRenderer>();
  // The blocker has an object of its own, so the ladder can add a component to it without touching
  // the step.
  auto* wall = engine::GameObject::Create("Blocker", g->transform());
  wall->transform()->SetLocalPosition(blockerOffset);
  step->blocker = Box(wall, {0.f, blockerSize.y * 0.5f, 0.f}, blockerSize, false);
  auto* ref = engine::GameObject::Create("Ref", g->transform());
  ref->transform()->SetLocalRotation(refRotation);
  step->collisionIgnoreRef = ref->transform();
  return step;
}

engine::GameObject* BuildBridge(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Bridge", parent);
  auto* bridge = root->AddComponent<Kvh::Entity::Passables::PassableBridge>();
  bridge->passRefference = root->transform();
  auto* walkway = engine::GameObject::Create("Walkway", root->transform());
  walkway->layer = kGroundLayer;
  // The box is centred half a unit down, which puts its top at y 0, level with the steps' origins;
  // along z it runs from 0 to 8.5, past the gate.
  Box(walkway, {0.f, -0.5f, 4.25f}, {3.f, 1.f, 8.5f}, false);
  auto* steps = engine::GameObject::Create("Steps", root->transform());
  for (int i = 0; i < kBridgeSteps; ++i)
    AddStep<CollectiblePlacer>(steps->transform(), "Step" + std::to_string(i), {0.f, 0.f, 1.f + static_cast<float>(i)},
                               engine::QuatIdentity(), {3.f, 2.f, 0.5f}, {0.f, 0.f, 0.35f}, {3.f, 2.f, 0.1f});
  // The pass trigger sits on the bridge itself, which notes who entered it last.
  Box(root, {0.f, 1.f, 7.6f}, {3.f, 2.f, 1.f}, true);
  root->AddComponent<PassableTrigger>();
  auto* gate = engine::GameObject::Create("Gate", root->transform());
  gate->transform()->SetLocalPosition({0.f, 0.f, 8.2f});
  // The gate's box covers z 8.15 to 8.25, while the pass trigger ends at 8.1, so a runner coming
  // along +z enters the trigger before touching the gate.
  bridge->mainCollider = Box(gate, {0.f, 1.f, 0.f}, {3.f, 2.f, 0.1f}, false);
  return root;
}

engine::SplineComputer* AddPath(engine::GameObject* g, std::vector<glm::vec3> points) {
  auto* path = g->AddComponent<engine::SplineComputer>();
  // Local space keeps the points relative to the object that holds the path, so a placed or turned
  // template carries its route along.
  path->SetType(engine::SplineType::Linear);
  path->SetSpace(engine::SplineSpace::Local);
  path->SetPoints(points);
  return path;
}

engine::GameObject* BuildLadder(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Ladder", parent);
  auto* ladder = root->AddComponent<PassableLadder>();
  ladder->pathType = PassablePath::PathMovementType::Ladder;
  ladder->passRefference = root->transform();
  auto* path = engine::GameObject::Create("Path", root->transform());
  ladder->pathCreator = AddPath(path, {{0.f, 0.f, 0.f}, {0.f, kLadderHeight, 0.f}});
  auto* entry = engine::GameObject::Create("Entry", root->transform());
  Box(entry, {0.f, 1.f, 0.f}, {2.f, 2.f, 1.5f}, true);
  entry->AddComponent<LadderPassableTrigger>();
  // Rungs face up: their reference's forward is +y.
  const glm::quat up = engine::Euler(-90.f, 0.f, 0.f);
  auto* rungs = engine::GameObject::Create("Rungs", root->transform());
  for (int i = 0; i < kLadderRungs; ++i) {
    // Rung 0 has its trigger from y 1.5 to 1.9 and its blocker from 2.0 to 2.1, below rung 1's
    // trigger at 2.5. A climber thus meets a rung's trigger first, then its blocker, then the next
    // rung.
    auto* rung = AddStep<LadderCollectiblePlacer>(rungs->transform(), "Rung" + std::to_string(i),
                                                  {0.f, 1.5f + static_cast<float>(i), 0.f}, up, {1.5f, 0.4f, 1.5f},
                                                  {0.f, 0.5f, 0.f}, {1.5f, 0.1f, 1.5f});
    rung->blocker->gameObject()->AddComponent<LadderBlocker>();
  }
  auto* top = engine::GameObject::Create("Exit", root->transform());
  top->transform()->SetLocalPosition({0.f, kLadderHeight, 1.f});
  // Reaches from y 5.5 to 8.5 and z 0 to 2, so it begins half a unit below the end of the climb
  // and extends over the ground behind it.
  Box(top, {0.f, 1.f, 0.f}, {2.f, 3.f, 2.f}, true);
  // This flag is what tells the exit from an ordinary pass trigger; the foot uses
  // LadderPassableTrigger instead.
  top->AddComponent<PassableTrigger>()->isLadderExit = true;
  return root;
}

engine::GameObject* BuildLift(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Lift", parent);
  auto* lift = root->AddComponent<PassableLift>();
  lift->passRefference = root->transform();
  auto* entry = engine::GameObject::Create("Entry", root->transform());
  Box(entry, {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, true);
  entry->AddComponent<PassableTrigger>();
  auto* route = engine::GameObject::Create("Route", root->transform());
  auto* path = AddPath(route, {{0.f, 0.f, 0.f}, {0.f, 8.f, 0.f}});
  // The car starts at the root's origin, where the route begins, and the entry trigger stays
  // behind as a separate child when the car moves.
  auto* car = engine::GameObject::Create("Car", root->transform());
  auto* follower = car->AddComponent<PathFollower>();
  follower->pathCreator = path;
  follower->speed = 4.f;
  // The first accepted pass sets the car going.
  follower->SetEnabled(false);
  lift->pathFollower = follower;
  return root;
}

engine::GameObject* BuildSlide(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Slide", parent);
  auto* slide = root->AddComponent<PassablePath>();
  slide->pathType = PassablePath::PathMovementType::Slider;
  slide->passRefference = root->transform();
  auto* route = engine::GameObject::Create("Route", root->transform());
  // The first point lies at the entry trigger's foot, so the ride starts where the runner enters.
  slide->pathCreator = AddPath(route, {{0.f, 0.f, 0.f}, {0.f, -2.f, 10.f}});
  auto* entry = engine::GameObject::Create("Entry", root->transform());
  Box(entry, {0.f, 1.f, 0.f}, {2.f, 2.f, 1.f}, true);
  entry->AddComponent<PassableTrigger>();
  return root;
}

}  // namespace

void RegisterPassableTemplates() {
  // Only the functions are stored under their keys here; the objects come into being when a
  // builder is called with a parent.
  engine::Template::Register(kBridge, BuildBridge);
  engine::Template::Register(kLadder, BuildLadder);
  engine::Template::Register(kLift, BuildLift);
  engine::Template::Register(kSlide, BuildSlide);
}

}  // namespace content::templates
