#include "content/arenas/StageElements.h"

#include <string>

#include "content/Layers.h"
#include "content/arenas/ArenaGeometry.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/arenas/PassableBuilders.h"
#include "content/endstage/EndStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/world/Gate.h"

namespace content::arenas {
namespace {

using geometry::Box;
using geometry::Mesh;
using geometry::Node;

constexpr float kTopDepth = 20.f;

// A runner-wide frame with a trigger across it.
engine::GameObject* BuildGate(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Gate", parent);
  Box(root, {0.f, 1.25f, 0.f}, {3.f, 2.5f, 0.5f}, true);
  root->AddComponent<Gate>();
  for (float side : {-1.f, 1.f}) Mesh(Node(side < 0 ? "PostLeft" : "PostRight", root->transform(), {side * 1.6f, 0.f, 0.f}), "GatePost");
  Mesh(Node("Panel", root->transform(), {0.f, 2.6f, 0.f}), "GatePanel");
  Node("Label", root->transform(), {0.f, 2.6f, -0.1f});
  return root;
}

// A pad pressed by whoever steps on it, with its label above.
engine::GameObject* BuildPushableButton(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("PushableButton", parent);
  Box(root, {0.f, 0.5f, 0.f}, {2.f, 1.f, 2.f}, true);
  Mesh(Node("Pad", root->transform()), "Button");
  Node("Canvas", root->transform(), {0.f, 2.f, 0.f});
  return root;
}

// The end stage: the end passable and the end stair climbing from the last
// area, the pit below the stair and the top, where the finish's cubes and
// podium stand.
engine::GameObject* BuildEndStage(engine::Transform* parent) {
  using namespace endstage;
  auto* root = engine::GameObject::Create("EndStage", parent);
  passables::EndStair(root->transform(), kStairSteps, kStairRise, kStairDepth, kStairWidth, kLastStage);
  // At the stair's foot: whoever enters first has passed the last stage.
  EndPassable(root->transform(), {0.f, 0.f, -0.6f}, kStairWidth);
  geometry::Slab("Top", root->transform(), {0.f, kStairTop, kStairLength + kTopDepth * 0.5f}, {16.f, 1.f, kTopDepth});
  const float wallBase = -kPitDepth - 1.f;
  for (float side : {-1.f, 1.f}) {
    geometry::Wall(side < 0 ? "StairLeft" : "StairRight", root->transform(),
                   {side * (kStairWidth * 0.5f + 0.1f), wallBase, kPitLength * 0.5f},
                   {0.2f, kStairTop + 1.2f - wallBase, kPitLength});
    geometry::Wall(side < 0 ? "TopLeft" : "TopRight", root->transform(),
                   {side * 8.1f, kStairTop, kStairLength + kTopDepth * 0.5f}, {0.2f, 1.2f, kTopDepth});
  }
  geometry::Wall("PitEnd", root->transform(), {0.f, wallBase, kPitLength + 0.1f},
                 {kStairWidth, kStairTop - wallBase - 0.5f, 0.2f});
  geometry::Wall("TopBack", root->transform(), {0.f, kStairTop, kStairLength + kTopDepth + 0.1f}, {16.f, 1.2f, 0.2f});
  if (auto* finish = engine::Instantiate(engine::Template::Find(kFinish), root->transform()))
    finish->transform()->SetLocalPosition(glm::vec3(0.f));
  return root;
}

}  // namespace

void RegisterStageElements() {
  engine::Template::Register(kGate, BuildGate);
  engine::Template::Register(kPushableButton, BuildPushableButton);
  engine::Template::Register(kEndStage, BuildEndStage);
}

}  // namespace content::arenas
