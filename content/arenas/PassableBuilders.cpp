#include "content/arenas/PassableBuilders.h"

#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/arenas/ArenaGeometry.h"
#include "content/templates/AnimationClipSet.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "game/gameplay/characters/PassableAITarget.h"
#include "game/gameplay/characters/PassableLadderAITarget.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/EndStairPlacer.h"
#include "game/gameplay/world/LadderBlocker.h"
#include "game/gameplay/world/LadderCollectiblePlacer.h"
#include "game/gameplay/world/LadderPassableTrigger.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableColorChanger.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassablePath.h"
#include "game/gameplay/world/PassableTrigger.h"

namespace content::arenas::passables {
namespace {

using geometry::Box;
using geometry::Mesh;
using geometry::Node;
using Kvh::Entity::Collectibles::Placers::CollectiblePlacer;
using Kvh::Entity::Collectibles::Placers::EndStairPlacer;
using Kvh::Entity::Passables::PassableColorChanger;
using Kvh::Entity::Passables::PassableTrigger;
using PathType = PassablePath::PathMovementType;

// How far in front of a passable an AI lines up, and past its end it walks on.
constexpr float kEntryOffset = 1.5f;
constexpr float kExitOffset = 2.5f;

// A ladder's rung triggers reach this far out from the wall side, from just
// behind the climber's middle.
constexpr float kRungTriggerDepth = 0.7f;

// Slides and trampolines start on the floor this far before the edge, just
// past where the AI lines up.
constexpr float kRideStart = -1.2f;

// The lift: its car is this wide and deep, stands with its front at the
// area's edge and rides at this speed (units per second).
constexpr float kCarWidth = 2.4f;
constexpr float kCarDepth = 3.2f;
constexpr float kLiftSetBack = kCarDepth * 0.5f;
constexpr float kCarSpeed = 4.f;
constexpr float kCarWallHeight = 2.2f;
// The car's pass trigger starts this far past the car's middle: deep enough
// that whoever touches it is clear of the back wall that then closes, short
// enough that an AI walking to the front door touches it.
constexpr float kTriggerInset = 0.1f;
constexpr const char* kForwardDoorAnimator = "Animators/LiftDoorForward";
constexpr const char* kBackwardDoorAnimator = "Animators/LiftDoorBackward";

// One step: the trigger on the step, the blocker just past it and the
// reference point facing up the passable.
template <class Step>
Step* AddStep(engine::Transform* parent, const std::string& name, glm::vec3 local, glm::quat refRotation,
              glm::vec3 triggerSize, glm::vec3 blockerOffset, glm::vec3 blockerSize, const char* mesh) {
  auto* g = Node(name, parent, local);
  auto* step = g->AddComponent<Step>();
  step->trigger = Box(g, {0.f, triggerSize.y * 0.5f, 0.f}, triggerSize, true);
  step->renderer = Mesh(g, mesh);
  auto* wall = Node("Blocker", g->transform(), blockerOffset);
  step->blocker = Box(wall, {0.f, blockerSize.y * 0.5f, 0.f}, blockerSize);
  step->collisionIgnoreRef = Node("Ref", g->transform(), glm::vec3(0.f), refRotation)->transform();
  return step;
}

PassableTrigger* Trigger(const std::string& name, engine::Transform* parent, glm::vec3 local, glm::vec3 size) {
  auto* g = Node(name, parent, local);
  Box(g, {0.f, size.y * 0.5f, 0.f}, size, true);
  return g->AddComponent<PassableTrigger>();
}

// Side ropes that take the passing runner's colour.
void Ropes(engine::Transform* root, float width, glm::vec3 from, glm::vec3 to) {
  for (float side : {-1.f, 1.f}) {
    auto* rope = Node(side < 0 ? "RopeLeft" : "RopeRight", root, (from + to) * 0.5f + glm::vec3(side * width * 0.5f, 1.f, 0.f));
    auto* changer = rope->AddComponent<PassableColorChanger>();
    changer->renderers.push_back(Mesh(rope, "Rope"));
    changer->isRope = true;
  }
}

// The AI walks to the entry, then on past the far end.
void PassTarget(engine::GameObject* root, glm::vec3 entry, glm::vec3 exit) {
  auto* in = Node("In", root->transform(), entry);
  auto* out = Node("Out", root->transform(), exit);
  root->AddComponent<Kvh::Entity::AITargets::PassableAITarget>()->SetTargets(
      {root->transform(), out->transform(), in->transform()});
}

engine::SplineComputer* Route(engine::GameObject* root, const std::vector<glm::vec3>& points,
                              engine::SplineType type = engine::SplineType::Linear) {
  auto* g = Node("Route", root->transform());
  auto* path = g->AddComponent<engine::SplineComputer>();
  path->SetType(type);
  path->SetSpace(engine::SplineSpace::Local);
  path->SetPoints(points);
  return path;
}

// The raised walkway from the top of a ladder or lift to the next area.
void Landing(engine::Transform* root, glm::vec3 top, glm::vec3 to, float width) {
  const float length = to.z - top.z + 0.6f;
  geometry::Slab("Landing", root, {top.x, top.y, top.z + length * 0.5f}, {width, 0.4f, length}, "Walkway");
  for (float side : {-1.f, 1.f})
    geometry::Wall(side < 0 ? "RailLeft" : "RailRight", root, {top.x + side * (width * 0.5f + 0.1f), top.y, top.z + length * 0.5f},
                   {0.2f, 1.2f, length});
}

}  // namespace

engine::GameObject* Stair(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to, int steps, float width) {
  auto* root = Node("Stair" + std::to_string(index), area, from);
  auto* bridge = root->AddComponent<Kvh::Entity::Passables::PassableBridge>();
  bridge->passRefference = root->transform();
  const glm::vec3 span = to - from;
  geometry::Ramp("Walkway", root->transform(), glm::vec3(0.f), span, width);
  for (float side : {-1.f, 1.f}) {
    auto* rail = geometry::Ramp(side < 0 ? "RailLeft" : "RailRight", root->transform(),
                                {side * (width * 0.5f + 0.1f), 1.2f, 0.f}, span + glm::vec3(side * (width * 0.5f + 0.1f), 1.2f, 0.f),
                                0.2f);
    rail->layer = kObstacleLayer;
  }
  const float stepDepth = span.z / static_cast<float>(steps);
  auto* stepsRoot = Node("Steps", root->transform());
  for (int i = 0; i < steps; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(steps);
    AddStep<CollectiblePlacer>(stepsRoot->transform(), "Step" + std::to_string(i), span * t,
                               glm::quat(1.f, 0.f, 0.f, 0.f), {width, 2.f, stepDepth}, {0.f, 0.f, stepDepth * 0.5f},
                               {width, 2.f, 0.1f}, "Step");
  }
  // The pass trigger sits on the bridge itself, which notes who entered it last.
  Box(root, span + glm::vec3(0.f, 1.f, 0.6f), {width, 2.f, 1.f}, true);
  root->AddComponent<PassableTrigger>();
  auto* gate = Node("Gate", root->transform(), span + glm::vec3(0.f, 0.f, 1.2f));
  bridge->mainCollider = Box(gate, {0.f, 1.f, 0.f}, {width, 2.f, 0.1f});
  Ropes(root->transform(), width, glm::vec3(0.f), span);
  PassTarget(root, {0.f, 0.f, -kEntryOffset}, span + glm::vec3(0.f, 0.f, kExitOffset));
  bridge->inRef = root->transform()->Find("In");
  return root;
}

engine::GameObject* Ladder(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to) {
  auto* root = Node("Ladder" + std::to_string(index), area, from);
  auto* ladder = root->AddComponent<PassableLadder>();
  ladder->pathType = PathType::Ladder;
  ladder->passRefference = root->transform();
  const float height = to.y - from.y;
  ladder->pathCreator = Route(root, {{0.f, 0.f, 0.f}, {0.f, height, 0.f}});
  // The wall it leans on keeps runners from walking under the landing.
  geometry::Wall("Wall", root->transform(), {0.f, 0.f, 0.3f}, {3.f, height, 0.2f});
  Box(Node("Entry", root->transform()), {0.f, 1.f, -0.5f}, {2.f, 2.f, 1.5f}, true)
      ->gameObject()
      ->AddComponent<LadderPassableTrigger>();
  const glm::quat up = engine::Euler(-90.f, 0.f, 0.f);
  auto* rungs = Node("Rungs", root->transform());
  const int count = std::max(2, static_cast<int>(height) - 1);
  for (int i = 0; i < count; ++i) {
    auto* rung = AddStep<LadderCollectiblePlacer>(
        rungs->transform(), "Rung" + std::to_string(i), {0.f, 1.5f + height * static_cast<float>(i) / static_cast<float>(count + 1), 0.f},
        up, {1.5f, 0.4f, 1.5f}, {0.f, 0.5f, 0.f}, {1.5f, 0.1f, 1.5f}, "Rung");
    rung->blocker->gameObject()->AddComponent<LadderBlocker>();
    // Only a climber reaches the rungs: one standing at the foot, still
    // waiting for its blocks, must not close the first rung on itself.
    rung->trigger->SetCenter({0.f, 0.2f, kRungTriggerDepth * 0.5f - 0.1f});
    rung->trigger->SetSize({1.5f, 0.4f, kRungTriggerDepth});
  }
  Trigger("Exit", root->transform(), {0.f, height, 1.f}, {2.f, 3.f, 2.f})->isLadderExit = true;
  Landing(root->transform(), {0.f, height, 0.4f}, to - from, 3.f);
  auto* foot = Node("In", root->transform(), {0.f, 0.f, -0.8f});
  root->AddComponent<PassableLadderAITarget>()->SetTargets({foot->transform()});
  ladder->inRef = foot->transform();
  return root;
}

engine::GameObject* Lift(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 span = to - from + glm::vec3(0.f, 0.f, kLiftSetBack);
  auto* root = Node("Lift" + std::to_string(index), area, from - glm::vec3(0.f, 0.f, kLiftSetBack));
  BuildLift(root, span);
  return root;
}

float LiftFootprint() { return kLiftSetBack + kCarDepth * 0.5f + 0.3f; }

void BuildLift(engine::GameObject* root, glm::vec3 span) {
  auto* lift = root->AddComponent<PassableLift>();
  lift->passRefference = root->transform();
  const float half = kCarDepth * 0.5f;

  // The car rides from the floor straight up to the landing; its floor's top
  // is its origin, flush with the area's floor at the bottom.
  auto* path = Route(root, {{0.f, 0.f, 0.f}, {0.f, span.y, 0.f}});
  auto* car = Node("Car", root->transform());
  Mesh(car, "LiftCar");
  auto* follower = car->AddComponent<PathFollower>();
  follower->pathCreator = path;
  follower->speed = kCarSpeed;
  // The first accepted pass sets the car going.
  follower->SetEnabled(false);
  lift->pathFollower = follower;
  geometry::Slab("Floor", car->transform(), glm::vec3(0.f), {kCarWidth, 0.3f, kCarDepth}, "LiftFloor");
  // The pass trigger rides with the car, so a rider leaves it only by
  // stepping off at the top (which sends the car back). It starts a little
  // inside, so whoever touches it is clear of the back wall that closes then.
  Box(Node("Trigger", car->transform()), {0.f, 1.f, (kTriggerInset + half) * 0.5f},
      {kCarWidth - 0.2f, 2.f, half - kTriggerInset}, true)
      ->gameObject()
      ->AddComponent<PassableTrigger>();

  // The front door holds riders in until the car reaches the top.
  // Each door's panel is a child the ride switches on and off; the door
  // itself stays active, so its animator keeps playing and hears its triggers.
  auto* front = Node("DoorForward", car->transform(), {0.f, 0.f, half - 0.05f});
  auto* frontPanel = Node("Panel", front->transform());
  frontPanel->layer = kObstacleLayer;
  lift->colliderToDeactivateOnFinish.emplace_back(
      Box(frontPanel, {0.f, kCarWallHeight * 0.5f, 0.f}, {kCarWidth, kCarWallHeight, 0.1f}));
  auto* frontDoor = front->AddComponent<engine::Animator>();
  frontDoor->SetRuntimeAnimatorController(templates::LoadAnimatorController(kForwardDoorAnimator));
  lift->forwardDoorAnimator = frontDoor;
  // Once the car is away: its back wall closes behind the riders, and the
  // shaft's gate closes so nobody walks in under it. The gate is the lift's
  // solid collider: riders pass through it, as they board before it shuts.
  auto* back = Node("WallBack", car->transform(), {0.f, 0.f, -half + 0.05f});
  back->layer = kObstacleLayer;
  lift->colliderToEnableOnStart.emplace_back(Box(back, {0.f, kCarWallHeight * 0.5f, 0.f}, {kCarWidth, kCarWallHeight, 0.1f}));
  auto* gate = Node("DoorBackward", root->transform(), {0.f, 0.f, -half - 0.2f});
  auto* gatePanel = Node("Panel", gate->transform());
  gatePanel->layer = kObstacleLayer;
  auto* gateCollider = Box(gatePanel, {0.f, kCarWallHeight * 0.5f, 0.f}, {kCarWidth + 0.4f, kCarWallHeight, 0.1f});
  lift->colliderToEnableOnStart.emplace_back(gateCollider);
  lift->mainCollider = gateCollider;
  auto* backDoor = gate->AddComponent<engine::Animator>();
  backDoor->SetRuntimeAnimatorController(templates::LoadAnimatorController(kBackwardDoorAnimator));
  lift->backwardDoorAnimator = backDoor;

  // The shaft: its far wall up to the landing, its sides up past a rider's head.
  geometry::Wall("Shaft", root->transform(), {0.f, 0.f, half + 0.1f}, {kCarWidth + 0.6f, span.y, 0.2f});
  for (float side : {-1.f, 1.f})
    geometry::Wall(side < 0 ? "ShaftLeft" : "ShaftRight", root->transform(), {side * (kCarWidth * 0.5f + 0.1f), 0.f, -0.1f},
                   {0.2f, span.y + kCarWallHeight, kCarDepth + 0.2f});
  Landing(root->transform(), {0.f, span.y, half}, span, 3.f);
  // The AI walks in at the back and on to the front door: the car takes it
  // from there.
  PassTarget(root, {0.f, 0.f, -half - 1.f}, {0.f, 0.f, half - 0.6f});
  lift->inRef = root->transform()->Find("In");
}

namespace {

engine::GameObject* Ride(engine::Transform* area, const std::string& name, glm::vec3 from, glm::vec3 to,
                         PathType type, const std::vector<glm::vec3>& points, const char* mesh) {
  auto* root = Node(name, area, from);
  auto* ride = root->AddComponent<PassablePath>();
  ride->pathType = type;
  ride->passRefference = root->transform();
  ride->pathCreator = Route(root, points, engine::SplineType::CatmullRom);
  // The entry reaches back over the floor to where the AI lines up, so a
  // runner there is already on its way; the ride starts where it touches.
  Trigger("Entry", root->transform(), {0.f, 0.f, (kRideStart + 1.f) * 0.5f}, {2.f, 2.f, 1.f - kRideStart});
  Mesh(Node("Body", root->transform()), mesh);
  const glm::vec3 span = to - from;
  PassTarget(root, {0.f, 0.f, -kEntryOffset}, span + glm::vec3(0.f, 0.f, kExitOffset));
  ride->inRef = root->transform()->Find("In");
  return root;
}

}  // namespace

engine::GameObject* Slide(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 span = to - from;
  return Ride(area, "Slide" + std::to_string(index), from, to, PathType::Slider,
              {{0.f, 0.f, kRideStart}, {0.f, span.y * 0.2f, span.z * 0.35f}, {0.f, span.y * 0.8f, span.z * 0.75f},
               span + glm::vec3(0.f, 0.f, 1.5f)},
              "Slide");
}

engine::GameObject* Trampoline(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 span = to - from;
  const float top = std::max(span.y, 0.f) + 4.f;
  return Ride(area, "Trampoline" + std::to_string(index), from, to, PathType::Tramboline,
              {{0.f, 0.f, kRideStart}, {0.f, top, span.z * 0.5f}, span + glm::vec3(0.f, 0.f, 1.5f)}, "Trampoline");
}

engine::GameObject* EndStair(engine::Transform* parent, int steps, float rise, float depth, float width, int lastStage) {
  auto* root = Node("EndStair", parent);
  auto* bridge = root->AddComponent<Kvh::Entity::Passables::PassableBridge>();
  bridge->endstageBridge = true;
  bridge->passRefference = root->transform();
  auto* stepsRoot = Node("Steps", root->transform());
  for (int i = 0; i < steps; ++i) {
    const glm::vec3 at{0.f, rise * static_cast<float>(i + 1), depth * (static_cast<float>(i) + 0.5f)};
    auto* step = AddStep<EndStairPlacer>(stepsRoot->transform(), "Step" + std::to_string(i), at,
                                         glm::quat(1.f, 0.f, 0.f, 0.f), {width, 2.f, depth}, {0.f, 0.f, depth * 0.5f},
                                         {width, 2.f, 0.1f}, "EndStep");
    // Each step is its own ground: a runner out of blocks drops through here.
    auto* ground = geometry::Slab("Ground", step->transform(), glm::vec3(0.f), {width, rise, depth}, "EndStep");
    step->ground = ground->GetComponent<engine::BoxCollider>();
  }
  // Entering at the foot passes the last area: the runner's stage goes on to
  // the end stage's, before the end passable just beyond closes the race.
  bridge->SetStageIndex(lastStage);
  Box(root, {0.f, 1.f, -1.3f}, {width, 2.f, 0.6f}, true);
  root->AddComponent<PassableTrigger>();
  // The AI walks to the foot, then up onto the top cube beyond the stair.
  const float length = depth * static_cast<float>(steps);
  PassTarget(root, {0.f, 0.f, -1.5f}, {0.f, rise * static_cast<float>(steps), length + 1.5f});
  return root;
}

}  // namespace content::arenas::passables
