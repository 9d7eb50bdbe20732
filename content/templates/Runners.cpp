#include "content/templates/Runners.h"

#include <string>

#include "content/Layers.h"
#include "content/templates/CameraRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/CharacterController.h"
#include "game/core/ActionSchduler.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/AIPathMovement.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/CharacterAnimationEvents.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/PlayerPathMovement.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/PlayerPassableHandler.h"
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

// The default skin model under the skin parent: its animator runs the
// runners' state machine and its clip events reach the runner through
// CharacterAnimationEvents. The animation controller takes the animator as
// it would from a spawned skin.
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

// What every runner carries; the movement and destroyer differ by kind.
// Children: the stack anchor, the skin parent with its model and the snow ball.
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

  auto* holder = engine::GameObject::Create("CollectibleHolder", root->transform());
  holder->transform()->SetLocalPosition({0.f, 1.1f, -0.45f});
  holder->AddComponent<Kvh::Entity::Collectibles::CollectibleHolder>();
  AddSkinModel(engine::GameObject::Create("Skin", root->transform())->transform(), *animation);
  engine::GameObject::Create("SnowBall", root->transform())->AddComponent<SnowBall>();
  return root;
}

SnowBall* BallOf(engine::GameObject* runner) { return runner->GetComponentInChildren<SnowBall>(true); }

engine::GameObject* BuildPlayer(engine::Transform* parent) {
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
  root->AddComponent<Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour>();
  return root;
}

engine::GameObject* BuildAI(engine::Transform* parent) {
  auto* root = Runner("AI", parent);
  root->AddComponent<engine::Seeker>();
  auto* movement = root->AddComponent<Kvh::Actions::Movement::AIMovement>();
  movement->transformInterpolater.vectorLerpCoefficient = 1.f;
  movement->transformInterpolater.quaternionLerpCoefficient = 0.2f;
  movement->snowball = BallOf(root);
  root->AddComponent<Kvh::Entity::Destroyers::AICharacterDestroyer>();
  root->AddComponent<Kvh::Entity::Collectibles::Collectors::AICharacterCollectibleHandler>();
  root->AddComponent<Kvh::Actions::Movement::AIPathMovement>()->maxSpeed = kPathMaxSpeed;
  root->AddComponent<Kvh::Entity::Passables::AIPassableHandler>();
  root->AddComponent<Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour>();
  // The brain last: it finds the runner's parts when created.
  root->AddComponent<Kvh::Utility::TargetFinder>();
  return root;
}

}  // namespace

void RegisterRunnerTemplates() {
  engine::Template::Register(kPlayerRunner, BuildPlayer);
  engine::Template::Register(kAIRunner, BuildAI);
  RegisterCameraRig();
}

}  // namespace content::templates
