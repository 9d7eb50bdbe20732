/*
 * Holds the builders of three templates: the gate, the floor button and the end stage.
 * RegisterStageElements hands them to the template registry under the names from ArenaTemplates.h,
 * and each builder creates its object under the given parent and returns the root. The end stage
 * is the largest: it joins the stair from PassableBuilders with the end passable, the top, the
 * confetti, the enclosing walls, the finish template and the castle parts. They are laid out in
 * the stage's own space, with the stair's foot at the origin and the climb along +z.
 */
#include "content/arenas/StageElements.h"

#include <string>

#include "content/Layers.h"
#include "content/arenas/ArenaGeometry.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/arenas/PassableBuilders.h"
#include "content/castle/CastleTemplates.h"
#include "content/endstage/EndStage.h"
#include "content/templates/AnimationClipSet.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/ParticleTrigger.h"
#include "game/gameplay/characters/SpotEffect.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/Gate.h"
#include "game/gameplay/world/PushableButton.h"
#include "game/gameplay/world/PushableButtonCanvas.h"

namespace content::arenas {
namespace {

using geometry::Box;
using geometry::Mesh;
using geometry::Node;

// Length of the top along z. The slab and its side walls are centred half of this, 10, past the
// stair's end, so they begin right where the stair stops.
constexpr float kTopDepth = 20.f;

// Takes the bare clip name: "GatePositive" is created as "Sfx/GatePositive".
std::shared_ptr<engine::AudioClip> GateSound(const std::string& name) {
  return engine::AudioClip::Create("Sfx/" + name, 0.5f);
}

// A runner-wide frame with a trigger across it, its label on the panel and
// the halving icon beside the label (the gate's first image, shown only on
// a halving gate).
engine::GameObject* BuildGate(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Gate", parent);
  // The centre is half the height, so the trigger stands on the floor and reaches 1.5 to each
  // side, just short of the post centres at 1.6.
  Box(root, {0.f, 1.25f, 0.f}, {3.f, 2.5f, 0.5f}, true);
  auto* gate = root->AddComponent<Gate>();
  for (float side : {-1.f, 1.f}) Mesh(Node(side < 0 ? "PostLeft" : "PostRight", root->transform(), {side * 1.6f, 0.f, 0.f}), "GatePost");
  Mesh(Node("Panel", root->transform(), {0.f, 2.6f, 0.f}), "GatePanel");
  // Set slightly towards -z, the side runners come from, so the panel doesn't cover the text.
  auto* label = Node("Label", root->transform(), {0.f, 2.6f, -0.1f});
  label->AddComponent<engine::Canvas>();
  label->AddComponent<engine::RectTransform>();
  auto* text = Node("Text", label->transform());
  text->AddComponent<engine::RectTransform>();
  gate->_text = text->AddComponent<engine::Text>();
  auto* icon = Node("HalfIcon", label->transform(), {-0.6f, 0.f, 0.f});
  icon->AddComponent<engine::RectTransform>();
  icon->AddComponent<engine::Image>();
  // Starts hidden, so a gate that doesn't halve needs no extra step.
  icon->SetActive(false);
  gate->greenSoo = engine::Resources::Load<AtlasHolderSO>("Materials/GateGreen");
  gate->redSoo = engine::Resources::Load<AtlasHolderSO>("Materials/GateRed");
  auto* sounds = Node("Sounds", root->transform());
  // The two sounds have a source each, so each keeps its own clip and neither has to be swapped in
  // before playing.
  gate->pos = sounds->AddComponent<engine::AudioSource>();
  gate->pos->clip = GateSound("GatePositive");
  gate->neg = sounds->AddComponent<engine::AudioSource>();
  gate->neg->clip = GateSound("GateNegative");
  gate->dust = Node("Dust", root->transform(), {0.f, 0.2f, 0.f})->AddComponent<engine::ParticleSystem>();
  return root;
}

// A pad pressed by whoever steps on it, with its label above.
engine::GameObject* BuildPushableButton(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("PushableButton", parent);
  // Covers the pad's surroundings from the floor up to 1, as a trigger, so runners walk onto it
  // and are not stopped by it.
  Box(root, {0.f, 0.5f, 0.f}, {2.f, 1.f, 2.f}, true);
  auto* pad = Node("Pad", root->transform());
  Mesh(pad, "Button");
  // "In" presses the pad down while someone stands on it.
  pad->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
      templates::LoadAnimatorController("Animators/PushableButton"));
  // Sits on a child 2 above the pad, so the label stays out of the pad's animation.
  Node("Canvas", root->transform(), {0.f, 2.f, 0.f})->AddComponent<PushableButtonCanvas>();
  root->AddComponent<PushableButton>();
  return root;
}

// Confetti at the top of the end stair, popped when the player gets there.
void Confetti(engine::Transform* parent, glm::vec3 at, float width) {
  auto* root = Node("Confetti", parent, at);
  for (float side : {-1.f, 1.f}) {
    auto* spot = Node(side < 0 ? "SpotLeft" : "SpotRight", root->transform(), {side * width * 0.5f, 0.5f, 0.f});
    spot->AddComponent<Kvh::Entity::Effects::SpotEffect>();
    auto* ps = Node("Particles", spot->transform())->AddComponent<engine::ParticleSystem>();
    // The system neither starts by itself nor repeats. With no steady rate, all it gives is one
    // burst of 40 at time zero, so the two spots together throw 80 pieces, gone after 1.2 seconds.
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1.f;
    ps->main.startLifetime = 1.2f;
    ps->emission.rateOverTime = 0.f;
    ps->emission.bursts = {{0.f, 40}};
    spot->SetActive(false);
  }
  auto* trigger = Node("Trigger", root->transform());
  // As wide as the stair, so a runner coming straight off it can't miss the trigger.
  Box(trigger, {0.f, 1.f, 0.f}, {width, 2.f, 1.f}, true);
  trigger->AddComponent<Kvh::Entity::Effects::ParticleTrigger>();
}

// The end stage: the end passable and the end stair climbing from the last
// area, the pit below the stair and the top, where the finish's cubes and
// podium stand.
engine::GameObject* BuildEndStage(engine::Transform* parent) {
  using namespace endstage;
  auto* root = engine::GameObject::Create("EndStage", parent);
  // The stair's own pass trigger spans z -1.6 to -1.0 before the foot, ahead of the end passable's
  // place at -0.6. Keep that order: the runner's stage has to move on before the race is closed.
  passables::EndStair(root->transform(), kStairSteps, kStairRise, kStairDepth, kStairWidth, kLastStage);
  // At the stair's foot: whoever enters first has passed the last stage.
  EndPassable(root->transform(), {0.f, 0.f, -0.6f}, kStairWidth);
  geometry::Slab("Top", root->transform(), {0.f, kStairTop, kStairLength + kTopDepth * 0.5f}, {16.f, 1.f, kTopDepth});
  Confetti(root->transform(), {0.f, kStairTop + 0.5f, kStairLength + 1.f}, kStairWidth);
  // The walls start 1 below the pit's depth. Heights are measured from this base, so subtracting
  // it puts a wall's upper edge where it is wanted: the stair's sides end 1.2 above the top.
  const float wallBase = -kPitDepth - 1.f;
  for (float side : {-1.f, 1.f}) {
    geometry::Wall(side < 0 ? "StairLeft" : "StairRight", root->transform(),
                   {side * (kStairWidth * 0.5f + 0.1f), wallBase, kPitLength * 0.5f},
                   {0.2f, kStairTop + 1.2f - wallBase, kPitLength});
    // The slab is 16 wide, so 8.1 is its half width plus half of the wall's 0.2: the inner face
    // lines up with the slab's edge.
    geometry::Wall(side < 0 ? "TopLeft" : "TopRight", root->transform(),
                   {side * 8.1f, kStairTop, kStairLength + kTopDepth * 0.5f}, {0.2f, 1.2f, kTopDepth});
  }
  // Ends 0.5 below the top's surface, so it doesn't stick out of the floor there.
  geometry::Wall("PitEnd", root->transform(), {0.f, wallBase, kPitLength + 0.1f},
                 {kStairWidth, kStairTop - wallBase - 0.5f, 0.2f});
  geometry::Wall("TopBack", root->transform(), {0.f, kStairTop, kStairLength + kTopDepth + 0.1f}, {16.f, 1.2f, 0.2f});
  // The finish is looked up while the end stage is being built; if none can be created, the stage
  // stands without it. Its origin is put on the stair's foot, not on the top, so its parts must be
  // laid out from there.
  if (auto* finish = engine::Instantiate(engine::Template::Find(kFinish), root->transform()))
    finish->transform()->SetLocalPosition(glm::vec3(0.f));
  // Gets the top's height and the stair's length, so the castle parts follow when the stair's
  // measures change.
  castle::AddCastleEndStage(root->transform(), kStairTop, kStairLength);
  return root;
}

}  // namespace

void RegisterStageElements() {
  engine::Template::Register(kGate, BuildGate);
  engine::Template::Register(kPushableButton, BuildPushableButton);
  engine::Template::Register(kEndStage, BuildEndStage);
}

}  // namespace content::arenas
