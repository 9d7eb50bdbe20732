#include "content/templates/Runners.h"

#include <string>

#include "content/Layers.h"
#include "content/scenes/SnowScenes.h"
#include "content/templates/CameraRig.h"
#include "game/results/BonusLevelEndBehaviour.h"
#include "game/results/PlayerBonus1V1Behaviour.h"
#include "content/templates/Skins.h"
#include "content/templates/NameTag.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ActionSchduler.h"
#include "game/gameplay/characters/AIBehaviourHandler.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/AIPathMovement.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AiRevive.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/BoostHandler.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/CharacterAITarget.h"
#include "game/gameplay/characters/CharacterAnimationEvents.h"
#include "game/gameplay/characters/CharacterSkinSpawner.h"
#include "game/gameplay/characters/Chaseable.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/characters/DustEffect.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/PlayerPathMovement.h"
#include "game/gameplay/characters/PoofEffect.h"
#include "game/gameplay/characters/SmokeEffect.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/characters/WindParticle.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/PlayerPassableHandler.h"
#include "game/results/castle/CastlePortalPathSlerp.h"
#include "game/results/AILevelEndBehaviour.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/SnowBall.h"

namespace content::templates {
namespace {

using Kvh::Controllers::Playables::AnimationController;
using ParameterType = AnimationController::ParameterType;

// The parameters the game calls through the animation controller, with their
// kinds ("Speed" is set directly and needs no entry).
void FillAnimationTable(AnimationController& animation) {
  const std::pair<const char*, ParameterType> table[] = {
      {"Dance", ParameterType::Integer}, {"GetHit", ParameterType::Trigger}, {"Fall", ParameterType::Bool},
      {"Slide", ParameterType::Bool},    {"Climb", ParameterType::Bool},     {"ClimbEdge", ParameterType::Bool},
      {"Hanging", ParameterType::Bool},  {"StartHanging", ParameterType::Bool},
  };
  for (const auto& [name, kind] : table) {
    AnimationController::AnimationInfoHolder holder;
    holder.parameter = name;
    holder.parameterType = kind;
    animation.animationInfoHolders.push_back(std::move(holder));
  }
}

// The runner's model under the skin parent, beside the skin body the skin
// spawner loads: its animator runs the runners' state machine for every
// skin and its clip events reach the runner through CharacterAnimationEvents.
void AddSkinModel(engine::Transform* skinParent, AnimationController& animation) {
  auto* model = engine::GameObject::Create("Model", skinParent);
  auto* animator = model->AddComponent<engine::Animator>();
  if (auto controller = engine::Resources::Load<engine::AnimatorController>(kRunnerAnimator))
    animator->SetRuntimeAnimatorController(std::move(controller));
  else
    engine::Log::Error(std::string("Runner animator '") + kRunnerAnimator + ".json' is missing");
  model->AddComponent<Kvh::Animations::CharacterAnimationEvents>();
  animation.SetAnimator(animator);
}

// A one-shot particle burst on a child of the effects object.
engine::ParticleSystem* Burst(engine::GameObject* effect, float lifetime) {
  auto* ps = effect->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = lifetime;
  ps->main.startLifetime = lifetime;
  ps->emission.rateOverTime = 0.f;
  ps->emission.bursts = {{0.f, 12}};
  return ps;
}

void PlayWith(AnimationController& animation, const char* parameter, engine::GameObject* effect) {
  for (auto& holder : animation.animationInfoHolders)
    if (holder.parameter == parameter) holder.toPlay.emplace_back(effect);
}

// The runner's "Effects": a poof when knocked over, dust when landing from a
// trampoline or sliding; the player also has the smoke of its flights and
// the wind of its speed boosts, reached by name through its effect controller.
void AddEffects(engine::GameObject* root, AnimationController& animation, bool player) {
  auto* effects = engine::GameObject::Create("Effects", root->transform());
  auto* poof = engine::GameObject::Create("Poof", effects->transform());
  Burst(poof, 0.5f);
  poof->AddComponent<Kvh::Entity::Effects::PoofEffect>();
  PlayWith(animation, "GetHit", poof);
  auto* dust = engine::GameObject::Create("Dust", effects->transform());
  Burst(dust, 0.6f);
  dust->AddComponent<Kvh::Entity::Effects::DustEffect>();
  PlayWith(animation, "Fall", dust);
  PlayWith(animation, "Slide", dust);
  if (!player) return;
  auto* smoke = engine::GameObject::Create("Smoke", effects->transform());
  auto* smokeParticles = smoke->AddComponent<engine::ParticleSystem>();
  smokeParticles->main.playOnAwake = false;
  smokeParticles->main.startLifetime = 0.8f;
  smokeParticles->emission.rateOverTime = 20.f;
  smoke->AddComponent<Kvh::Entity::Effects::SmokeEffect>();
  auto* wind = engine::GameObject::Create("Wind", effects->transform());
  wind->transform()->SetLocalPosition({0.f, 1.f, 1.5f});
  auto* windParticles = wind->AddComponent<engine::ParticleSystem>();
  windParticles->main.startLifetime = 0.4f;
  windParticles->emission.rateOverTime = 0.f;
  windParticles->emission.rateOverDistance = 0.f;
  root->AddComponent<Kvh::Controllers::Playables::EffectController>();
}

// A trigger box around the runner on a child of its own, carrying `T`. The
// kinematic body lets it meet the other runners' triggers.
template <class T>
T* AddRunnerTrigger(engine::GameObject* root, const char* name, glm::vec3 size) {
  auto* child = engine::GameObject::Create(name, root->transform());
  child->layer = kInteractionLayer;
  auto* box = child->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
  box->SetCenter({0.f, size.y * 0.5f, 0.f});
  child->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  return child->AddComponent<T>();
}

// Somewhat wider than the body, so that two runners side by side meet.
constexpr glm::vec3 kHitTriggerSize{1.4f, 2.f, 1.4f};
// Where an AI notices the player.
constexpr glm::vec3 kChaseTriggerSize{10.f, 2.f, 10.f};

// The snow ball in front of the runner: the model (spun and tinted) sits on
// the ground and grows forward with the ball object's scale; the top target
// and the particles stay upright beside it. Switched off outside the snow race.
// In the plain snow race the ball's timer runs at 4 per second, so a
// threshold of 1.5 feeds a rolling player about one block every 0.38 s; the
// rolling variants keep their own speeds and are tuned to the same pace.
SnowBall* AddSnowBall(engine::Transform* runner) {
  auto* root = engine::GameObject::Create("SnowBall", runner);
  root->transform()->SetLocalPosition({0.f, 0.f, 0.5f});
  auto* model = engine::GameObject::Create("Ball", root->transform());
  model->transform()->SetLocalPosition({0.f, 0.5f, 0.5f});
  model->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create("SnowBall"));
  auto* renderer = model->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(engine::Material::Create("Snow"));
  auto* top = engine::GameObject::Create("TopTarget", root->transform());
  top->transform()->SetLocalPosition({0.f, 1.f, 0.5f});
  auto* particles = engine::GameObject::Create("SnowParticles", root->transform());
  auto* ps = particles->AddComponent<engine::ParticleSystem>();
  ps->main.loop = true;
  ps->main.playOnAwake = true;

  auto* ball = root->AddComponent<SnowBall>();
  ball->snowball = model->transform();
  ball->snowballParticles = particles;
  ball->snowballTopTarget = top->transform();
  ball->snowMaterial = renderer;
  ball->rotateSpeed = 360.f;
  ball->collectibleSpawnValue = 1.5f;
  ball->scaleSpeed = 4.f;
  ball->lerpSpeed = 0.175f;
  scenes::AddSnowBallTheme(model);
  return ball;
}

// What every runner carries; the movement and destroyer differ by kind.
// Children: the stack anchor, the skin parent with its model, the snow ball
// and the hit trigger.
engine::GameObject* Runner(const std::string& name, engine::Transform* parent) {
  auto* root = engine::GameObject::Create(name, parent);
  root->layer = kPlayerLayer;
  root->AddComponent<Kvh::Core::ActionSchduler>();
  root->AddComponent<Kvh::Controllers::Playables::ActionController>();
  auto* controller = root->AddComponent<engine::CharacterController>();
  controller->SetRadius(0.5f);
  controller->SetHeight(2.f);
  controller->SetCenter({0.f, 1.f, 0.f});
  auto* animation = root->AddComponent<AnimationController>();
  FillAnimationTable(*animation);
  root->AddComponent<Kvh::DataHolders::ColorSelector>();
  root->AddComponent<Kvh::Utility::BridgeChecker>();

  auto* holder = engine::GameObject::Create("CollectibleHolder", root->transform());
  holder->transform()->SetLocalPosition({0.f, 1.1f, -0.45f});
  // Brains tell a stacked block from a loose one by this tag.
  holder->tag = "Holder";
  holder->AddComponent<Kvh::Entity::Collectibles::CollectibleHolder>();
  AddSkinModel(engine::GameObject::Create("Skin", root->transform())->transform(), *animation);
  AddSnowBall(root->transform());
  AddRunnerTrigger<Kvh::Interactions::Interactable>(root, "HitTrigger", kHitTriggerSize);
  return root;
}

SnowBall* BallOf(engine::GameObject* runner) { return runner->GetComponentInChildren<SnowBall>(true); }

// After the stack: the spawner puts it on the skin's bones.
void AddSkinSpawner(engine::GameObject* root, bool player) {
  auto* spawner = root->AddComponent<Kvh::Spawners::CharacterSkinSpawner>();
  spawner->parent = root->transform()->Find("Skin");
  spawner->isPlayer = player;
}

engine::GameObject* BuildPlayer(engine::Transform* parent, bool bonus) {
  auto* root = Runner("Player", parent);
  root->tag = "Player";
  auto* movement = root->AddComponent<Kvh::Actions::Movement::PlayerMovement>();
  movement->transformInterpolater.vectorLerpCoefficient = 1.f;
  movement->transformInterpolater.quaternionLerpCoefficient = 0.3f;
  movement->snowball = BallOf(root);
  root->AddComponent<Kvh::Entity::Destroyers::PlayerCharacterDestroyer>();
  root->AddComponent<Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler>();
  root->AddComponent<Kvh::Actions::Movement::PlayerPathMovement>()->maxSpeed = kPathMaxSpeed;
  root->AddComponent<Kvh::Entity::Passables::PlayerPassableHandler>();
  if (bonus) {
    root->AddComponent<Kvh::Entity::Environment::LevelEnd::BonusLevelEndBehaviour>();
    auto* duel = root->AddComponent<PlayerBonus1V1Behaviour>();
    if (auto* start = engine::GameObject::Find(kBossStartPoint)) duel->bossRef = start->transform();
  } else {
    root->AddComponent<Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour>();
  }
  // What a chasing AI walks to: the player itself.
  root->AddComponent<Kvh::Entity::AITargets::CharacterAITarget>()->SetTargets({root->transform()});
  // After the movement, stack and stage passing: it takes them when created.
  root->AddComponent<Kvh::Utility::BoostHandler>();
  AddSkinSpawner(root, true);
  AddEffects(root, *root->GetComponent<AnimationController>(), true);
  AddNameTag(root->transform(), true);
  // Flies the runner from the end stage's portal to its castle.
  root->AddComponent<CastlePortalPathSlerp>()->_centerOffset = -12.f;
  // After the movement: the wind looks for the player's movement when created.
  auto* wind = root->transform()->Find("Effects/Wind")->gameObject()->AddComponent<Kvh::Entity::Effects::WindParticle>();
  wind->maxEmissionRate = 6.f;
  return root;
}

// An AI runner without its brain.
engine::GameObject* AIRunner(const std::string& name, engine::Transform* parent) {
  auto* root = Runner(name, parent);
  root->AddComponent<engine::Seeker>();
  auto* movement = root->AddComponent<Kvh::Actions::Movement::AIMovement>();
  movement->transformInterpolater.vectorLerpCoefficient = 1.f;
  movement->transformInterpolater.quaternionLerpCoefficient = 0.2f;
  movement->snowball = BallOf(root);
  movement->snowball->ai = true;
  root->AddComponent<Kvh::Entity::Destroyers::AICharacterDestroyer>();
  root->AddComponent<Kvh::Entity::Collectibles::Collectors::AICharacterCollectibleHandler>();
  root->AddComponent<Kvh::Actions::Movement::AIPathMovement>()->maxSpeed = kPathMaxSpeed;
  root->AddComponent<Kvh::Entity::Passables::AIPassableHandler>();
  root->AddComponent<Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour>();
  root->AddComponent<AiRevive>();
  AddRunnerTrigger<Kvh::Interactions::Chaseable>(root, "ChaseTrigger", kChaseTriggerSize);
  AddSkinSpawner(root, false);
  AddEffects(root, *root->GetComponent<AnimationController>(), false);
  AddNameTag(root->transform(), false);
  return root;
}

engine::GameObject* BuildAI(engine::Transform* parent) {
  auto* root = AIRunner("AI", parent);
  // The brain last: it finds the runner's parts when created.
  root->AddComponent<Kvh::Utility::TargetFinder>();
  return root;
}

// The state-machine brain in place of the race's; it waits for the player
// to reach its stage (stageBoss, on by default; the placing scene sets
// stageIndex).
engine::GameObject* BuildAIBoss(engine::Transform* parent) {
  auto* root = AIRunner("AIBoss", parent);
  root->AddComponent<Kvh::Utility::AIBehaviourHandler>();
  return root;
}

}  // namespace

void RegisterRunnerTemplates() {
  engine::Template::Register(kPlayerRunner, [](engine::Transform* parent) { return BuildPlayer(parent, false); });
  engine::Template::Register(kBonusPlayerRunner, [](engine::Transform* parent) { return BuildPlayer(parent, true); });
  engine::Template::Register(kAIRunner, BuildAI);
  engine::Template::Register(kAIBossRunner, BuildAIBoss);
  RegisterSkinTemplates();
  RegisterCameraRig();
}

}  // namespace content::templates
