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

constexpr int kEndSteps = 20;
constexpr float kEndRise = 0.25f;
constexpr float kEndDepth = 0.7f;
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

// The end stage: the end stair climbing from the last area, the floor below
// it for runners that run out of blocks, and the top, where the finish (the
// end passable, the multiplier cubes and the podium) stands.
engine::GameObject* BuildEndStage(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("EndStage", parent);
  const float stairLength = kEndSteps * kEndDepth;
  const float top = kEndSteps * kEndRise;
  passables::EndStair(root->transform(), kEndSteps, kEndRise, kEndDepth, kEndStairWidth);
  geometry::Slab("EndFloor", root->transform(), {0.f, -0.4f, stairLength * 0.5f}, {kEndStairWidth + 4.f, 1.f, stairLength});
  geometry::Slab("Top", root->transform(), {0.f, top, stairLength + kTopDepth * 0.5f}, {16.f, 1.f, kTopDepth});
  for (float side : {-1.f, 1.f}) {
    geometry::Wall(side < 0 ? "StairLeft" : "StairRight", root->transform(),
                   {side * (kEndStairWidth * 0.5f + 0.1f), 0.f, stairLength * 0.5f}, {0.2f, top + 1.2f, stairLength});
    geometry::Wall(side < 0 ? "TopLeft" : "TopRight", root->transform(), {side * 8.1f, top, stairLength + kTopDepth * 0.5f},
                   {0.2f, 1.2f, kTopDepth});
  }
  geometry::Wall("TopBack", root->transform(), {0.f, top, stairLength + kTopDepth + 0.1f}, {16.f, 1.2f, 0.2f});
  if (auto* finish = engine::Instantiate(engine::Template::Find(endstage::kFinish), root->transform()))
    finish->transform()->SetLocalPosition({0.f, top, stairLength + 2.f});
  return root;
}

}  // namespace

void RegisterStageElements() {
  engine::Template::Register(kGate, BuildGate);
  engine::Template::Register(kPushableButton, BuildPushableButton);
  engine::Template::Register(kEndStage, BuildEndStage);
}

}  // namespace content::arenas
